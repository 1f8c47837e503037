// The 4:3 fit: the picture's rectangle and the bars beside it for common and odd screens.
#include <gtest/gtest.h>

#include <vector>

#include "engine/letterbox.h"

// Found by GoogleTest beside PixelRect, so a failure shows the rectangles.
static void PrintTo(const PixelRect& r, std::ostream* out)
{
    *out << r.x << "," << r.y << " " << r.width << "x" << r.height;
}

namespace {

TEST(Letterbox, CentresTheLargest4By3PictureAndBarsTheRest)
{
    struct Row {
        int width, height;
        PixelRect picture;
        PixelRect firstBar, secondBar;
    };
    const std::vector<Row> rows = {
        {800, 600, {0, 0, 800, 600}, {0, 0, 800, 0}, {0, 600, 800, 0}},
        {1024, 768, {0, 0, 1024, 768}, {0, 0, 1024, 0}, {0, 768, 1024, 0}},
        {1920, 1080, {240, 0, 1440, 1080}, {0, 0, 240, 1080}, {1680, 0, 240, 1080}},
        {1280, 720, {160, 0, 960, 720}, {0, 0, 160, 720}, {1120, 0, 160, 720}},
        // An odd leftover goes to the right-hand bar.
        {1366, 768, {171, 0, 1024, 768}, {0, 0, 171, 768}, {1195, 0, 171, 768}},
        // Taller than 4:3: bars below and above.
        {1280, 1024, {0, 32, 1280, 960}, {0, 0, 1280, 32}, {0, 992, 1280, 32}},
        {600, 800, {0, 175, 600, 450}, {0, 0, 600, 175}, {0, 625, 600, 175}},
        {0, 0, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(FitFourByThree(row.width, row.height), row.picture)
            << row.width << "x" << row.height;
        const auto bars = LetterboxBars(row.width, row.height);
        EXPECT_EQ(bars[0], row.firstBar) << row.width << "x" << row.height;
        EXPECT_EQ(bars[1], row.secondBar) << row.width << "x" << row.height;
    }
}

}  // namespace

TEST(PictureLayout, DrawsInTheFramebuffersRealPixelsWithPointsGrownToMatch)
{
    // The window's size in screen coordinates and the desktop's content scale are the situation
    // each row stands for; only the framebuffer they give reaches the rule.
    struct Row {
        const char* screen;
        int framebufferWidth, framebufferHeight;
        PixelRect picture;
        PixelRect firstBar, secondBar;
        float pixelScale;
    };
    // clang-format off
    const std::vector<Row> rows = {
        {"the show's own 800x600, scale 1", 800, 600, {0, 0, 800, 600}, {0, 0, 800, 0},
         {0, 600, 800, 0}, 1.0f},
        {"1920x1080 full screen, scale 1", 1920, 1080, {240, 0, 1440, 1080}, {0, 0, 240, 1080},
         {1680, 0, 240, 1080}, 1.8f},
        {"window 800x600 at scale 2 (Wayland, macOS)", 1600, 1200, {0, 0, 1600, 1200},
         {0, 0, 1600, 0}, {0, 1200, 1600, 0}, 2.0f},
        {"window 1600x1200 at scale 2 (X11, Windows: the window grows)", 1600, 1200,
         {0, 0, 1600, 1200}, {0, 0, 1600, 0}, {0, 1200, 1600, 0}, 2.0f},
        {"window 800x600 at scale 1.5", 1200, 900, {0, 0, 1200, 900}, {0, 0, 1200, 0},
         {0, 900, 1200, 0}, 1.5f},
        {"window 800x600 at scale 1.25, a pixel short", 1000, 749, {1, 0, 998, 749},
         {0, 0, 1, 749}, {999, 0, 1, 749}, 749.0f / 600},
        {"4K panel at 200 %, full screen", 3840, 2160, {480, 0, 2880, 2160}, {0, 0, 480, 2160},
         {3360, 0, 480, 2160}, 3.6f},
        {"5:4 panel", 1280, 1024, {0, 32, 1280, 960}, {0, 0, 1280, 32}, {0, 992, 1280, 32}, 1.6f},
        {"a window resized small", 400, 300, {0, 0, 400, 300}, {0, 0, 400, 0}, {0, 300, 400, 0},
         0.5f},
        {"minimised", 0, 0, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, 0.0f},
    };
    // clang-format on
    for (const Row& row : rows) {
        const PictureLayout layout = LayOutPicture(row.framebufferWidth, row.framebufferHeight);
        EXPECT_EQ(layout.picture, row.picture) << row.screen;
        EXPECT_EQ(layout.bars[0], row.firstBar) << row.screen;
        EXPECT_EQ(layout.bars[1], row.secondBar) << row.screen;
        EXPECT_FLOAT_EQ(layout.pixelScale, row.pixelScale) << row.screen;
    }
    // Exactly 1, so that the show's own size makes the very same GL calls as ever.
    EXPECT_EQ(LayOutPicture(800, 600).pixelScale, 1.0f);
}
