// Single-producer single-consumer ring of stereo frames: each side owns one counter.
#include "sound/frame_ring.h"

#include <algorithm>
#include <cstring>

namespace {

// Moves frames between two threads through a circular buffer without a lock. The counters keep
// growing and are taken modulo the capacity, which must be above zero, to find a position; equal
// counters mean empty, and a difference of capacity means full. Each side stores its counter with
// release after copying, so the other side's acquire load sees the finished copy.
constexpr size_t samplesPerFrame = 2;

}  // namespace

FrameRing::FrameRing(size_t capacityFrames)
    : samples(capacityFrames * samplesPerFrame), capacity(capacityFrames)
{
}

size_t FrameRing::FreeFrames() const
{
    return capacity - (writtenFrames.load(std::memory_order_relaxed) -
                       readFrames.load(std::memory_order_acquire));
}

size_t FrameRing::Push(const int16_t* interleavedStereo, size_t frames)
{
    const size_t written = writtenFrames.load(std::memory_order_relaxed);
    const size_t count = std::min(frames, FreeFrames());
    const size_t start = written % capacity;
    // The copy splits where the buffer ends: with capacity 16384, 16000 written and 1000 to copy,
    // 384 frames go to the end and 616 to the front.
    const size_t firstPart = std::min(count, capacity - start);
    std::memcpy(&samples[start * samplesPerFrame], interleavedStereo,
                firstPart * samplesPerFrame * sizeof(int16_t));
    std::memcpy(&samples[0], interleavedStereo + firstPart * samplesPerFrame,
                (count - firstPart) * samplesPerFrame * sizeof(int16_t));
    writtenFrames.store(written + count, std::memory_order_release);
    return count;
}

size_t FrameRing::AvailableFrames() const
{
    return writtenFrames.load(std::memory_order_acquire) -
           readFrames.load(std::memory_order_relaxed);
}

size_t FrameRing::Pop(int16_t* interleavedStereo, size_t frames)
{
    const size_t read = readFrames.load(std::memory_order_relaxed);
    const size_t count = std::min(frames, AvailableFrames());
    const size_t start = read % capacity;
    const size_t firstPart = std::min(count, capacity - start);
    std::memcpy(interleavedStereo, &samples[start * samplesPerFrame],
                firstPart * samplesPerFrame * sizeof(int16_t));
    std::memcpy(interleavedStereo + firstPart * samplesPerFrame, &samples[0],
                (count - firstPart) * samplesPerFrame * sizeof(int16_t));
    // Stored after both copies, because it hands the space back to the writer, which may overwrite
    // it at once.
    readFrames.store(read + count, std::memory_order_release);
    return count;
}
