// The show's 4:3 picture placed in captured frames of other sizes, and its pixel scale.
#include <gtest/gtest.h>

#include "tools/capture/picture_area.h"

namespace {

TEST(PictureArea, FillsA4To3FrameAndSitsCentredBetweenBarsInAnyOther)
{
    struct Row {
        int frameWidth, frameHeight;
        PictureArea picture;
        float pixelScale;
    };
    const Row rows[] = {
        {800, 600, {0, 0, 800, 600}, 1.0f},
        {1440, 1080, {0, 0, 1440, 1080}, 1.8f},
        {2880, 2160, {0, 0, 2880, 2160}, 3.6f},
        {1920, 1080, {240, 0, 1440, 1080}, 1.8f},
        {1280, 720, {160, 0, 960, 720}, 1.2f},
        {800, 800, {0, 100, 800, 600}, 1.0f},
        // 768 x 4 / 3 = 1024 leaves 342 pixels of bars: 171 on each side.
        {1366, 768, {171, 0, 1024, 768}, 1.28f},
        // An odd leftover puts the extra bar pixel on the right or at the top.
        {802, 600, {1, 0, 800, 600}, 1.0f},
        // 1000 x 3 / 4 = 750 exactly; 16 x 3 / 4 = 12.
        {1000, 1000, {0, 125, 1000, 750}, 1.25f},
        {16, 16, {0, 2, 16, 12}, 0.02f},
        // 18 x 3 / 4 = 13.5 rounds up to 14.
        {18, 16, {0, 1, 18, 14}, 14.0f / 600},
        {65536, 65536, {0, 8192, 65536, 49152}, 81.92f},
    };
    for (const Row& row : rows) {
        const PictureArea picture = CentredPicture(row.frameWidth, row.frameHeight);
        const std::string frame =
            std::to_string(row.frameWidth) + "x" + std::to_string(row.frameHeight);
        EXPECT_EQ(picture.x, row.picture.x) << frame;
        EXPECT_EQ(picture.y, row.picture.y) << frame;
        EXPECT_EQ(picture.width, row.picture.width) << frame;
        EXPECT_EQ(picture.height, row.picture.height) << frame;
        EXPECT_FLOAT_EQ(PixelScale(picture), row.pixelScale) << frame;
        EXPECT_EQ(picture.FillsFrame(row.frameWidth, row.frameHeight),
                  row.frameWidth * 3 == row.frameHeight * 4)
            << frame;
    }
    // At the show's own size every size in pixels stays exactly as the show has it.
    EXPECT_EQ(PixelScale(CentredPicture(800, 600)), 1.0f);
}

}  // namespace
