// The benchmark's command line: how many frames to time per show time, and the fixed music level.
#pragma once

#include <string>

// Enough frames for a steady mean on the slowest driver; more only makes the run hours long.
constexpr int maxBenchFrames = 100000;

struct BenchOptions {
    int frames = 200;
    float level = 0.5f;
    bool help = false;
};

// Reads --frames N, --level L and --help. False with a one-line message naming the argument it
// cannot take.
bool ParseBenchOptions(int argc, const char* const* argv, BenchOptions& options,
                       std::string& error);

// What --help prints.
std::string BenchUsage();
