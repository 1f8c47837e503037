// The current level of a playing stream: the peaks of its last whole block, read from any thread.
#pragma once

#include <atomic>
#include <cstdint>

struct StereoLevel {
    float left = 0.0f;
    float right = 0.0f;
};

class BlockLevelMeter {
public:
    // Audio thread: takes the stream's next frames and publishes each block as it completes.
    void Feed(const int16_t* interleavedStereo, int frames);
    // Audio thread: publishes the block fed so far; at the end of the stream it is a shorter one.
    void PublishBlock();
    // Audio thread: the stream has ended, so the level reads 0 from now on.
    void Silence();

    StereoLevel Current() const;

private:
    int blockFill = 0;
    StereoLevel blockPeak;
    // Both channels' bits in one lock-free word, so a reader never mixes two blocks.
    std::atomic<uint64_t> published{0};
    static_assert(std::atomic<uint64_t>::is_always_lock_free, "the audio thread must not lock");
};
