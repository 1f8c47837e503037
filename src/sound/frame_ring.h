// A lock-free ring of interleaved stereo 16-bit frames for one writing and one reading thread.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <vector>

class FrameRing {
public:
    explicit FrameRing(size_t capacityFrames);

    // Writer side: room left, and copying frames in (as many as fit; returns how many).
    size_t FreeFrames() const;
    size_t Push(const int16_t* interleavedStereo, size_t frames);

    // Reader side: frames waiting, and copying them out (at most frames; returns how many).
    size_t AvailableFrames() const;
    size_t Pop(int16_t* interleavedStereo, size_t frames);

private:
    std::vector<int16_t> samples;
    size_t capacity;
    // Frames ever written and read; each side stores only its own, and the difference is the fill.
    std::atomic<size_t> writtenFrames{0};
    std::atomic<size_t> readFrames{0};
};
