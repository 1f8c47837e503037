// The ring between the decoding worker and the audio thread: order, capacity and wrap-around.
#include <vector>

#include <gtest/gtest.h>

#include "sound/frame_ring.h"

namespace {

// Frame n holds the pair n, -n, so swapped channels or a slip of one sample shows: Frames(1, 3) is
// 1, -1, 2, -2, 3, -3.
std::vector<int16_t> Frames(int16_t first, int count)
{
    std::vector<int16_t> samples;
    for (int frame = 0; frame < count; ++frame) {
        samples.push_back(int16_t(first + frame));
        samples.push_back(int16_t(-(first + frame)));
    }
    return samples;
}

}  // namespace

TEST(FrameRing, KeepsOrderAcrossTheWrapAndNeverOverfills)
{
    FrameRing ring(5);
    EXPECT_EQ(ring.Push(Frames(1, 3).data(), 3), 3u);
    std::vector<int16_t> out(2 * 5);
    EXPECT_EQ(ring.Pop(out.data(), 2), 2u);
    EXPECT_EQ(std::vector<int16_t>(out.begin(), out.begin() + 4), Frames(1, 2));

    EXPECT_EQ(ring.FreeFrames(), 4u);
    // Three frames went in and two came out, leaving one held and four free. Of the six offered, 4
    // to 9, the ring takes 4 to 7 and the caller keeps the rest.
    EXPECT_EQ(ring.Push(Frames(4, 6).data(), 6), 4u) << "only the free room is taken";
    EXPECT_EQ(ring.AvailableFrames(), 5u);
    EXPECT_EQ(ring.FreeFrames(), 0u);

    EXPECT_EQ(ring.Pop(out.data(), 9), 5u);
    EXPECT_EQ(out, Frames(3, 5)) << "frame 3, then 4..7 written across the end of the storage";
    EXPECT_EQ(ring.AvailableFrames(), 0u);
    EXPECT_EQ(ring.Pop(out.data(), 1), 0u);
}
