// Measuring with libebur128; the limiter works on blocks of a few dozen samples, each turned down
// by what its own true peak needs, held and smoothed over its neighbours so that the gain never
// jumps.
#include "programs/capture/loudness.h"

#include <ebur128.h>

#include <algorithm>
#include <cmath>

#include "facts/show_facts.h"

namespace {

constexpr int channels = 2;
constexpr double fullScale = 32768.0;
// AAC at 320 kbit/s lifts inter-sample peaks by a few tenths of a dB.
constexpr double ceilingMargin = 0.5;
// The limiter's blocks: 32 samples (0.7 ms); a peak's gain is held over 16 blocks each side,
// then averaged over as many, so it falls and rises again over about 23 ms.
constexpr int blockFrames = 32;
constexpr int holdBlocks = 16;
// Each try that still finds a true peak over the ceiling aims this much lower.
constexpr double retryStep = 0.1;
constexpr int tries = 5;
constexpr int gainPasses = 4;
constexpr double loudnessTolerance = 0.05;

double Decibels(double linear)
{
    return 20.0 * std::log10(linear);
}

double Linear(double decibels)
{
    return std::pow(10.0, decibels / 20.0);
}

struct Meter {
    explicit Meter(int mode) : state(ebur128_init(channels, musicFramesPerSecond, mode)) {}
    ~Meter() { ebur128_destroy(&state); }
    Meter(const Meter&) = delete;
    Meter& operator=(const Meter&) = delete;

    // The higher channel's peak, as one of the meter's peak queries gives it.
    double TruePeak(int (*peak)(ebur128_state*, unsigned int, double*)) const
    {
        double highest = 0.0;
        for (unsigned channel = 0; channel < channels; ++channel) {
            double value = 0.0;
            peak(state, channel, &value);
            highest = std::max(highest, value);
        }
        return highest;
    }

    ebur128_state* state;
};

// The true peak of each block, as the meter sees it block by block.
std::vector<double> BlockTruePeaks(const std::vector<float>& samples)
{
    Meter meter(EBUR128_MODE_TRUE_PEAK);
    const size_t frames = samples.size() / channels;
    std::vector<double> peaks;
    for (size_t first = 0; first < frames; first += blockFrames) {
        const size_t count = std::min<size_t>(blockFrames, frames - first);
        ebur128_add_frames_float(meter.state, samples.data() + channels * first, count);
        peaks.push_back(meter.TruePeak(ebur128_prev_true_peak));
    }
    return peaks;
}

// The gain of each block: what its own peak needs, the least of it over the hold, averaged.
std::vector<double> BlockGains(const std::vector<double>& peaks, double ceiling)
{
    const int count = int(peaks.size());
    std::vector<double> needed(peaks.size());
    for (int block = 0; block < count; ++block)
        needed[block] = peaks[block] > ceiling ? ceiling / peaks[block] : 1.0;
    std::vector<double> held(peaks.size());
    for (int block = 0; block < count; ++block) {
        const int from = std::max(0, block - holdBlocks - 1);
        const int to = std::min(count - 1, block + holdBlocks + 1);
        held[block] = *std::min_element(needed.begin() + from, needed.begin() + to + 1);
    }
    std::vector<double> gains(peaks.size());
    for (int block = 0; block < count; ++block) {
        double sum = 0.0;
        for (int offset = -holdBlocks; offset <= holdBlocks; ++offset)
            sum += held[std::clamp(block + offset, 0, count - 1)];
        gains[block] = sum / (2 * holdBlocks + 1);
    }
    return gains;
}

int CountLimitedStretches(const std::vector<double>& gains)
{
    int stretches = 0;
    for (size_t block = 0; block < gains.size(); ++block)
        stretches += gains[block] < 1.0 && (block == 0 || gains[block - 1] >= 1.0);
    return stretches;
}

// The gains applied sample by sample, interpolated between the blocks' centres, and rounded to
// 16 bits.
std::vector<int16_t> ApplyGains(const std::vector<float>& samples, const std::vector<double>& gains)
{
    std::vector<int16_t> out(samples.size());
    const size_t frames = samples.size() / channels;
    const int last = int(gains.size()) - 1;
    for (size_t frame = 0; frame < frames; ++frame) {
        const double position = (double(frame) + 0.5) / blockFrames - 0.5;
        const int block = std::clamp(int(std::floor(position)), 0, last);
        const double fraction = std::clamp(position - block, 0.0, 1.0);
        const double gain =
            gains[block] + (gains[std::min(block + 1, last)] - gains[block]) * fraction;
        for (int channel = 0; channel < channels; ++channel) {
            const double value = samples[channels * frame + channel] * gain * fullScale;
            out[channels * frame + channel] =
                int16_t(std::clamp(std::lround(value), -32768L, 32767L));
        }
    }
    return out;
}

}  // namespace

LoudnessFigures MeasureLoudness(const std::vector<int16_t>& stereo)
{
    Meter meter(EBUR128_MODE_I | EBUR128_MODE_TRUE_PEAK);
    ebur128_add_frames_short(meter.state, stereo.data(), stereo.size() / channels);
    LoudnessFigures figures;
    ebur128_loudness_global(meter.state, &figures.integrated);
    figures.truePeak = Decibels(meter.TruePeak(ebur128_true_peak));
    return figures;
}

MasteredMusic KeepLoudness(const std::vector<int16_t>& stereo)
{
    MasteredMusic music;
    music.samples = stereo;
    music.before = music.after = MeasureLoudness(stereo);
    return music;
}

MasteredMusic MasterToLoudness(const std::vector<int16_t>& stereo, double target)
{
    MasteredMusic music;
    music.before = MeasureLoudness(stereo);
    music.gain = target - music.before.integrated;
    const double ceiling = truePeakCeiling - ceilingMargin;
    // Where limited peaks carried much of the loudness, the gain is raised by what they took.
    for (int pass = 0; pass < gainPasses; ++pass) {
        const double gain = Linear(music.gain);
        std::vector<float> gained(stereo.size());
        for (size_t i = 0; i < stereo.size(); ++i)
            gained[i] = float(stereo[i] / fullScale * gain);
        const std::vector<double> peaks = BlockTruePeaks(gained);
        for (int attempt = 0; attempt < tries; ++attempt) {
            const std::vector<double> gains =
                BlockGains(peaks, Linear(ceiling - attempt * retryStep));
            music.samples = ApplyGains(gained, gains);
            music.limitedPeaks = CountLimitedStretches(gains);
            music.after = MeasureLoudness(music.samples);
            if (music.after.truePeak <= ceiling)
                break;
        }
        const double shortfall = target - music.after.integrated;
        if (std::fabs(shortfall) <= loudnessTolerance)
            break;
        music.gain += shortfall;
    }
    return music;
}
