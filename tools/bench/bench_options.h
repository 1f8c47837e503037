// The benchmark's command line: how many frames to time per show time, and the fixed music level.
#pragma once

struct BenchOptions {
    int frames = 200;
    float level = 0.5f;
};

// Reads --frames N and --level L; false (after printing the usage) on --help or anything else.
bool ParseBenchOptions(int argc, char** argv, BenchOptions& options);
