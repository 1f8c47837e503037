// The capture program's command line.
#pragma once

#include <optional>
#include <string>

#include "facts/show_facts.h"
#include "programs/capture/loudness.h"
#include "timeline/show_clock.h"

constexpr int maxFps = 240;
constexpr int defaultWidth = showWidth;
constexpr int defaultHeight = showHeight;
// Each side of --size is even, as the encoder's 4:2:0 chroma needs, and within these bounds; the
// GL driver may still refuse a size inside them.
constexpr int minSide = 16;
constexpr int maxSide = 65536;
// x264's constant rate factor: lower is better; 0 (lossless) is outside the High profile.
constexpr int defaultCrf = 18;
constexpr int minCrf = 1;
constexpr int maxCrf = 51;
// --loudness takes integrated loudness targets in this range (LUFS).
constexpr double lowestLoudness = -70.0;
constexpr double highestLoudness = -1.0;

struct CaptureOptions {
    int fps = offlineFps;
    int width = defaultWidth;
    int height = defaultHeight;
    int crf = defaultCrf;
    // Empty: zizidi.mp4, or the directory zizidi-frames for PNG frames.
    std::string out;
    double from = 0.0;
    std::optional<double> to;
    bool forceFrames = false;
    // The music's integrated loudness in the output (LUFS); none keeps the track's own level.
    std::optional<double> loudness = defaultLoudness;
    bool help = false;
};

// Reads argv[1..argc-1] as long options, "--fps 30" or "--fps=30". False with a one-line
// message naming the bad argument.
bool ParseCaptureOptions(int argc, const char* const* argv, CaptureOptions& options,
                         std::string& error);

// What --help prints.
std::string CaptureUsage();
