// The capture program's command line.
#pragma once

#include <optional>
#include <string>

constexpr int defaultFps = 60;
constexpr int maxFps = 240;

struct CaptureOptions {
    int fps = defaultFps;
    // Empty: zizidi.mp4, or the directory zizidi-frames for PNG frames.
    std::string out;
    double from = 0.0;
    std::optional<double> to;
    bool forceFrames = false;
    bool help = false;
};

// Reads argv[1..argc-1]. False with a one-line message naming the bad argument.
bool ParseCaptureOptions(int argc, const char* const* argv, CaptureOptions& options,
                         std::string& error);

// What --help prints.
std::string CaptureUsage();
