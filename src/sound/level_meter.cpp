// Splits the played frames into level blocks counted from the start of playback.
#include "sound/level_meter.h"

#include <algorithm>
#include <cstring>

#include "sound/peak_levels.h"

namespace {

// Turns played samples into one level per block, whatever sizes they arrive in. Feed gathers peaks
// in members that the audio thread alone touches; PublishBlock stores the pair as one packed word,
// which Current unpacks on any thread. Readers therefore see the previous block's level until the
// next is published.
uint64_t Pack(const StereoLevel& level)
{
    const float channels[2] = {level.left, level.right};
    static_assert(sizeof channels == sizeof(uint64_t), "two floats fill one word");
    uint64_t bits = 0;
    std::memcpy(&bits, channels, sizeof bits);
    return bits;
}

StereoLevel Unpack(uint64_t bits)
{
    float channels[2];
    std::memcpy(channels, &bits, sizeof bits);
    return StereoLevel{channels[0], channels[1]};
}

}  // namespace

void BlockLevelMeter::Feed(const int16_t* interleavedStereo, int frames)
{
    while (frames > 0) {
        // Stops at the block's edge: with 100 frames left to fill and 250 given, 100 finish this
        // block and the rest go into the next.
        const int count = std::min(frames, levelBlockFrames - blockFill);
        StereoLevel peak;
        PeakLevels(interleavedStereo, count, &peak.left, &peak.right);
        blockPeak.left = std::max(blockPeak.left, peak.left);
        blockPeak.right = std::max(blockPeak.right, peak.right);
        blockFill += count;
        interleavedStereo += 2 * count;
        frames -= count;
        if (blockFill == levelBlockFrames)
            PublishBlock();
    }
}

void BlockLevelMeter::PublishBlock()
{
    // A stream that ends exactly on a block edge has nothing left over; publishing then would
    // replace its last level with zeros.
    if (blockFill == 0)
        return;
    published.store(Pack(blockPeak), std::memory_order_relaxed);
    blockPeak = StereoLevel{};
    blockFill = 0;
}

void BlockLevelMeter::Silence()
{
    published.store(Pack(StereoLevel{}), std::memory_order_relaxed);
}

StereoLevel BlockLevelMeter::Current() const
{
    return Unpack(published.load(std::memory_order_relaxed));
}
