// The video's music brought to the loudness online players expect: one fixed gain, measured over
// the whole track with an EBU R128 meter, and only the few peaks that would then pass the true
// peak ceiling turned down around themselves.
#pragma once

#include <cstdint>
#include <vector>

// The level video sites play everything at, and the true peak that leaves room for their
// encoders.
constexpr double defaultLoudness = -14.0;
constexpr double truePeakCeiling = -1.0;

struct LoudnessFigures {
    double integrated = 0.0;  // LUFS
    double truePeak = 0.0;    // dBTP
};

// EBU R128 integrated loudness and true peak of 16-bit stereo samples at the show's rate.
LoudnessFigures MeasureLoudness(const std::vector<int16_t>& stereo);

struct MasteredMusic {
    std::vector<int16_t> samples;
    LoudnessFigures before;
    LoudnessFigures after;
    double gain = 0.0;     // dB
    int limitedPeaks = 0;  // stretches turned down to stay under the ceiling
};

// The samples with the gain that brings their integrated loudness to target, and where that
// would take the true peak above the ceiling, a gain reduction around each such peak alone.
// The ceiling is kept below truePeakCeiling by ceilingMargin, the room the lossy encoder's own
// overshoot needs.
MasteredMusic MasterToLoudness(const std::vector<int16_t>& stereo, double target);

// The samples as they are, with their figures.
MasteredMusic KeepLoudness(const std::vector<int16_t>& stereo);
