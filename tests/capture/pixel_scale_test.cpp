// The capture's pixel scale for the picture fitted into frames of several sizes.
#include <gtest/gtest.h>

#include "tools/capture/pixel_scale.h"

namespace {

TEST(PixelScale, FollowsThePictureHeightAndIsExactlyOneAtTheShowsSize)
{
    struct Row {
        int frameWidth, frameHeight;
        float scale;
    };
    const Row rows[] = {
        {800, 600, 1.0f},   {1440, 1080, 1.8f}, {2880, 2160, 3.6f},
        // Bars beside or above and below the picture do not count.
        {1920, 1080, 1.8f}, {800, 800, 1.0f},   {1280, 1024, 1.6f},
    };
    for (const Row& row : rows)
        EXPECT_FLOAT_EQ(PixelScale(FitFourByThree(row.frameWidth, row.frameHeight)), row.scale)
            << row.frameWidth << "x" << row.frameHeight;
    // Exactly, so that the show's own size makes the very same GL calls.
    EXPECT_EQ(PixelScale(FitFourByThree(800, 600)), 1.0f);
}

}  // namespace
