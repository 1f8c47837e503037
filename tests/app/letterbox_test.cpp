// The 4:3 fit: the picture's rectangle and the bars beside it for common and odd screens.
#include <gtest/gtest.h>

#include <vector>

#include "app/letterbox.h"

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
