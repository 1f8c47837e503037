// One terminal line that shows how far the capture has come, rewritten in place.
#pragma once

#include <chrono>
#include <cstdint>
#include <cstdio>

class ProgressLine {
public:
    ProgressLine(FILE* terminal, int64_t total);
    // Call after each frame; redraws the line a few times a second and at the last frame.
    void FrameDone();
    // Ends the line with a summary of the whole run.
    void Finish();

private:
    using Clock = std::chrono::steady_clock;

    void Draw();

    FILE* terminal;
    int64_t total;
    int64_t done = 0;
    Clock::time_point start = Clock::now();
    Clock::time_point lastDrawn = start;
};
