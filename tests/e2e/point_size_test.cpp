// The live show against zizidi-capture at the size of its picture, in a part where the view
// stands still: on a 1920x1080 screen, and in a window on a desktop scaled to 200 %. The
// backdrop's points must be as large and in the same places.
#include <gtest/gtest.h>

#include <IL/il.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/letterbox.h"
#include "tests/e2e/screen_grab.h"
#include "tests/e2e/show_log.h"
#include "tests/e2e/show_process.h"
#include "tests/e2e/show_steps.h"
#include "tests/e2e/xvfb_server.h"
#include "tests/support/scoped_work_dir.h"
#include "tests/support/wait_until.h"

namespace {

constexpr const char* windowTitle = "moirafest 05 zizidi - Drav+512";
// Part of the backdrop band left of the captions, in the show's 800x600 picture from its top
// left; it grows with the picture.
constexpr ScreenArea bandAt600{22, 67, 117, 122};

// What the points in the band look like: the commonest width and height of a run of points'
// pixels, and the columns where such runs start.
struct BandPoints {
    int width = 0;
    int height = 0;
    std::set<int> columns;
};

int Commonest(const std::map<int, int>& counts)
{
    return std::max_element(counts.begin(), counts.end(),
                            [](auto& a, auto& b) { return a.second < b.second; })
        ->first;
}

// The band in a picture of this height.
ScreenArea BandIn(int pictureHeight)
{
    const auto grown = [&](int size) { return size * pictureHeight / 600; };
    return {grown(bandAt600.x), grown(bandAt600.y), grown(bandAt600.width),
            grown(bandAt600.height)};
}

// isPoint(x, y) in the picture's pixels: anything not white.
BandPoints MeasureBand(int pictureHeight, const std::function<bool(int, int)>& isPoint)
{
    const ScreenArea band = BandIn(pictureHeight);
    BandPoints points;
    std::map<int, int> widths, heights;
    for (int y = band.y; y < band.y + band.height; ++y) {
        for (int x = band.x, run = 0; x <= band.x + band.width; ++x) {
            if (x < band.x + band.width && isPoint(x, y)) {
                if (run++ == 0)
                    points.columns.insert(x);
            } else if (run > 0) {
                ++widths[run];
                run = 0;
            }
        }
    }
    for (int x = band.x; x < band.x + band.width; ++x) {
        for (int y = band.y, run = 0; y <= band.y + band.height; ++y) {
            if (y < band.y + band.height && isPoint(x, y)) {
                ++run;
            } else if (run > 0) {
                ++heights[run];
                run = 0;
            }
        }
    }
    if (!widths.empty() && !heights.empty()) {
        points.width = Commonest(widths);
        points.height = Commonest(heights);
    }
    return points;
}

bool NotWhite(int r, int g, int b)
{
    return r < 250 || g < 250 || b < 250;
}

// The first PNG frame the capture wrote, read top row first.
BandPoints MeasureCapturedFrame(const std::string& path)
{
    ilInit();
    ilEnable(IL_ORIGIN_SET);
    ilOriginFunc(IL_ORIGIN_UPPER_LEFT);
    const ILuint image = ilGenImage();
    ilBindImage(image);
    BandPoints points;
    if (ilLoadImage(path.c_str()) && ilConvertImage(IL_RGB, IL_UNSIGNED_BYTE)) {
        const int width = ilGetInteger(IL_IMAGE_WIDTH);
        const ILubyte* pixels = ilGetData();
        points = MeasureBand(ilGetInteger(IL_IMAGE_HEIGHT), [&](int x, int y) {
            const ILubyte* pixel = pixels + (static_cast<size_t>(y) * width + x) * 3;
            return NotWhite(pixel[0], pixel[1], pixel[2]);
        });
    }
    ilDeleteImage(image);
    return points;
}

// From 5.5 s of video (after the flash at the sync point at 5 s) until the next sync point at
// 10 s the view stands still: every point stays in its place and only its grey changes.
constexpr double stillFrom = 5.6;
constexpr double stillTo = 9.9;
constexpr int stillFramesPerSecond = 2;

// How many of the live band's point columns the still view has.
size_t SharedColumns(const BandPoints& live, const std::set<int>& stillColumns)
{
    std::vector<int> shared;
    std::set_intersection(live.columns.begin(), live.columns.end(), stillColumns.begin(),
                          stillColumns.end(), std::back_inserter(shared));
    return shared.size();
}

// Captures the still view at the picture's size, then runs the show with these arguments on a
// screen of this size after the setup command, grabs the screen until it shows the still view
// and compares the points in the band.
class PointSize : public testing::Test {
protected:
    void CompareWithCapture(const std::string& screenSize, const std::string& setup,
                            const std::vector<std::string>& arguments, const PixelRect& picture)
    {
        XvfbServer xvfb(screenSize + "x24");
        ASSERT_TRUE(xvfb.running()) << "cannot start Xvfb";
        setenv("DISPLAY", xvfb.display().c_str(), 1);
        ASSERT_EQ(std::system(setup.c_str()), 0) << setup;
        LinkShowData();

        // The still view's frames: its points' size, and their columns, each column once the
        // music has shown its point in one of the frames.
        const std::string capture =
            std::string("'") + ZIZIDI_CAPTURE + "' --size " + std::to_string(picture.width) + "x" +
            std::to_string(picture.height) + " --frames --out frames --fps " +
            std::to_string(stillFramesPerSecond) + " --from " + std::to_string(stillFrom) +
            " --to " + std::to_string(stillTo) + " > capture.out 2>&1";
        ASSERT_EQ(std::system(capture.c_str()), 0) << std::ifstream("capture.out").rdbuf();
        const BandPoints captured = MeasureCapturedFrame("frames/frame_000000.png");
        ASSERT_GT(captured.width, 0) << "no points in the captured band";
        std::set<int> stillColumns;
        for (const auto& frame : std::filesystem::directory_iterator("frames")) {
            const BandPoints points = MeasureCapturedFrame(frame.path().string());
            stillColumns.insert(points.columns.begin(), points.columns.end());
        }

        ShowProcess run(workDir.path(), {{"DISPLAY", xvfb.display()}, {"SDL_AUDIODRIVER", "dummy"}},
                        arguments);
        ASSERT_TRUE(run.WaitForLog(playbackLine, loadingTimeout)) << run.Log();
        // Grabbed until the band shows the still view's points, however late a busy machine
        // shows its frames. The view moves on at 10 s; the limit is for a show that never draws
        // it, or draws its points elsewhere.
        const auto deadline = DeadlineIn(60);
        const ScreenArea band = BandIn(picture.height);
        const auto showsTheStillView = [&](const BandPoints& live) {
            return live.columns.size() >= 10 &&
                   SharedColumns(live, stillColumns) * 10 >= live.columns.size() * 9;
        };
        BandPoints live;
        do {
            const ScreenGrab grab(
                {picture.x + band.x, picture.y + band.y, band.width, band.height});
            ASSERT_EQ(grab.width(), band.width);
            live = MeasureBand(picture.height, [&](int x, int y) {
                const ScreenPixel pixel = grab.At(x - band.x, y - band.y);
                return NotWhite(pixel.r, pixel.g, pixel.b);
            });
        } while (!showsTheStillView(live) && std::chrono::steady_clock::now() < deadline);
        EXPECT_TRUE(FindWindowSize(windowTitle, windowWidth, windowHeight));
        run.Signal(SIGTERM);
        run.WaitForExit(20);

        // The still view's points stand in the same columns; a point that the music leaves
        // white in the live picture is missing from its set.
        EXPECT_TRUE(showsTheStillView(live))
            << SharedColumns(live, stillColumns) << " of " << live.columns.size()
            << " live columns are the still view's " << stillColumns.size();
        EXPECT_EQ(live.width, captured.width);
        EXPECT_EQ(live.height, captured.height);
    }

    ScopedWorkDir workDir;
    int windowWidth = 0, windowHeight = 0;
};

TEST_F(PointSize, FullScreenOn1920x1080DrawsTheBackdropAsTheCaptureAt1440x1080)
{
    CompareWithCapture("1920x1080", "true", {}, {240, 0, 1440, 1080});
}

// GLFW takes the desktop's scale on X11 from Xft.dpi: 192 is 200 %. The window asked for as
// 800x600 gets 1600x1200 pixels, and the picture is drawn in all of them.
TEST_F(PointSize, WindowOnADesktopScaledTo200PercentDrawsAsTheCaptureAt1600x1200)
{
    CompareWithCapture("1920x1440", "echo 'Xft.dpi: 192' | xrdb -merge", {"--window"},
                       {0, 0, 1600, 1200});
    EXPECT_EQ(windowWidth, 1600);
    EXPECT_EQ(windowHeight, 1200);
}

}  // namespace
