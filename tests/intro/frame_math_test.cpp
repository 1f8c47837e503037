// The level rule and the camera's pull-back.
#include "intro/frame_math.h"

#include <cmath>

#include <gtest/gtest.h>

namespace {

TEST(FrameLevel, LevelsAboveOneCountAsNearlySilent)
{
    // The limit is inclusive: 1.0 passes unchanged, while the very next float above it already
    // gives 0.1.
    const struct {
        float stream;
        float frame;
    } cases[] = {
        {0.0f, 0.0f},
        {0.5f, 0.5f},
        {0.9f, 0.9f},
        {1.0f, 1.0f},
        {std::nextafter(1.0f, 2.0f), 0.1f},
        {1.4142135f, 0.1f},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FrameLevel(c.stream), c.frame) << "stream level " << c.stream;
}

TEST(PullBackDepth, RecedesTenUnitsPerSecondPast95)
{
    // The expected depths follow (95 - t) * 10, so 100.5 gives -55; all are exact in float, so
    // EXPECT_EQ can compare them.
    EXPECT_EQ(PullBackDepth(96.0f), -10.0f);
    EXPECT_EQ(PullBackDepth(100.5f), -55.0f);
    EXPECT_EQ(PullBackDepth(107.0f), -120.0f);
}

}  // namespace
