// Caption choice at the edges of its slots, and where the caption sways to.
#include "intro/caption_math.h"

#include <gtest/gtest.h>

namespace {

TEST(CaptionIndex, ChangesOneSecondAfterEachMultipleOf19)
{
    const struct {
        float t;
        int slot;
        // clang-format off
    } cases[] = {
        {0.0f, 0},
        {6.999f, 0},
        {7.0f, 1},
        {18.99f, 2},
        {19.0f, 2},
        {19.999f, 2},
        {20.0f, 3},
        {38.5f, 5},
        {39.0f, 6},
        {57.9f, 8},
        {58.0f, 9},
        {76.5f, 11},
        {77.0f, 12},
        {94.99f, 14},
    };
    // clang-format on
    for (const auto& c : cases)
        EXPECT_EQ(CaptionIndex(c.t), c.slot) << "t = " << c.t;
}

TEST(CaptionOffset, RestsAboveTheCentreInSilenceAndSwaysWithTheLevel)
{
    for (float t : {0.0f, 1.5707964f, 42.0f}) {
        const CaptionOffset still = CaptionOffsetAt(t, 0.0f);
        EXPECT_EQ(still.x, 0.0f) << "t = " << t;
        EXPECT_EQ(still.y, 2.5f) << "t = " << t;
    }
    const CaptionOffset start = CaptionOffsetAt(0.0f, 1.0f);
    EXPECT_EQ(start.x, 0.0f);
    EXPECT_EQ(start.y, 3.5f);

    // Near a pole of the tangent the caption flicks far off to the right.
    EXPECT_GT(CaptionOffsetAt(1.5707f, 1.0f).x, 1000.0f);
    EXPECT_NEAR(CaptionOffsetAt(1.5707f, 1.0f).y, 2.5f, 1e-3f);
}

}  // namespace
