// The capture's sharp captions: the scale each picture height takes, and a caption drawn by the
// picture generator at four times the side that, averaged back down, is the shipped picture, its
// key colour as exact.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "facts/show_facts.h"
#include "programs/capture/caption_scale.h"
#include "generators/pictures/caption_pictures.h"

namespace {

// The box around every pixel that is not the key colour, in pixels of the shipped picture.
struct InkBox {
    double left, top, right, bottom;
};

InkBox NonKeyBox(const RgbCanvas& canvas, int scale)
{
    int left = canvas.Width(), top = canvas.Height(), right = 0, bottom = 0;
    for (int y = 0; y < canvas.Height(); ++y) {
        for (int x = 0; x < canvas.Width(); ++x) {
            const Rgb pixel = canvas.At(x, y);
            if (pixel.r == keyRed && pixel.g == keyGreen && pixel.b == keyBlue)
                continue;
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x + 1);
            bottom = std::max(bottom, y + 1);
        }
    }
    return {double(left) / scale, double(top) / scale, double(right) / scale,
            double(bottom) / scale};
}

TEST(SharpCaptions, TheScaleIsThePowerOfTwoThatKeepsTexelsAsFineAsAt600Lines)
{
    struct Row {
        int pictureHeight;
        int largestTextureSide;
        int scale;
    };
    for (const Row& row :
         {Row{480, 16384, 1}, Row{600, 16384, 1}, Row{602, 16384, 2}, Row{1080, 16384, 2},
          Row{1200, 16384, 2}, Row{1202, 16384, 4}, Row{2160, 16384, 4}, Row{2400, 16384, 4},
          Row{4320, 16384, 8}, Row{2160, 1024, 2}, Row{2160, 512, 1}})
        EXPECT_EQ(SharpCaptionScale(row.pictureHeight, row.largestTextureSide), row.scale)
            << row.pictureHeight << " lines, textures up to " << row.largestTextureSide;
}

TEST(SharpCaptions, FourTimesTheSideAveragedDownIsTheShippedCaption)
{
    FontFace font(boldFontPath);
    ASSERT_TRUE(font.IsOpen()) << boldFontPath;
    const size_t caption = 3;  // "21 - 23", "october", "2005"
    const RgbCanvas shipped = MakeCaptionPicture(font, caption);
    const RgbCanvas sharp = MakeCaptionPicture(font, caption, 4);
    ASSERT_EQ(sharp.Width(), 4 * shipped.Width());
    EXPECT_EQ(CountNearKeyPixels(sharp), 0);

    // The outlined text covers the same part of the picture, to within a pixel and a half of the
    // shipped one (the font's hinting fits each size to its own pixels).
    const InkBox shippedBox = NonKeyBox(shipped, 1);
    const InkBox sharpBox = NonKeyBox(sharp, 4);
    EXPECT_NEAR(sharpBox.left, shippedBox.left, 1.5);
    EXPECT_NEAR(sharpBox.top, shippedBox.top, 1.5);
    EXPECT_NEAR(sharpBox.right, shippedBox.right, 1.5);
    EXPECT_NEAR(sharpBox.bottom, shippedBox.bottom, 1.5);

    // Each shipped pixel against the mean of its 4 x 4 sharp pixels: the same letters in the same
    // places and colours differ only along their edges, where the hard outline's steps fall
    // elsewhere.
    long totalDifference = 0;
    int farOff = 0;
    for (int y = 0; y < shipped.Height(); ++y) {
        for (int x = 0; x < shipped.Width(); ++x) {
            int sum[3] = {};
            for (int dy = 0; dy < 4; ++dy) {
                for (int dx = 0; dx < 4; ++dx) {
                    const Rgb pixel = sharp.At(4 * x + dx, 4 * y + dy);
                    sum[0] += pixel.r;
                    sum[1] += pixel.g;
                    sum[2] += pixel.b;
                }
            }
            const Rgb pixel = shipped.At(x, y);
            const int difference = std::abs(sum[0] / 16 - pixel.r) +
                                   std::abs(sum[1] / 16 - pixel.g) +
                                   std::abs(sum[2] / 16 - pixel.b);
            totalDifference += difference;
            farOff += difference > 3 * 96;
        }
    }
    const double pixels = double(shipped.Width()) * shipped.Height();
    EXPECT_LT(totalDifference / pixels, 12.0);
    EXPECT_LT(farOff, pixels / 50);
}

}  // namespace
