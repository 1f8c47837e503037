// The real show on screens of other sizes and in its other modes, read back from the X server:
// the centred 4:3 picture between black bars, the window, and the loop's second pass.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "tests/e2e/screen_grab.h"
#include "tests/e2e/show_log.h"
#include "tests/e2e/show_process.h"
#include "tests/e2e/show_steps.h"
#include "tests/e2e/track_pcm.h"
#include "tests/e2e/xvfb_server.h"
#include "tests/support/scoped_work_dir.h"
#include "tests/support/text_count.h"
#include "tests/support/wait_until.h"

namespace {

constexpr const char* windowTitle = "moirafest 05 zizidi - Drav+512";

// Pixels of column x, or of row y, that are not black.
int LitInColumn(const ScreenGrab& screen, int x)
{
    return LitPixels(screen, {x, 0, 1, screen.height()});
}

int LitInRow(const ScreenGrab& screen, int y)
{
    return LitPixels(screen, {0, y, screen.width(), 1});
}

int WhiteInColumn(const ScreenGrab& screen, int x)
{
    return WhitePixels(screen, {x, 0, 1, screen.height()});
}

// The share of the bottom quarter's pixels that are clearly darker than white: the column grid
// in front of the viewer through the show, until it is pulled back and fades out at the end.
double BottomQuarterGridShare(const ScreenGrab& screen)
{
    int dark = 0;
    const int top = screen.height() * 3 / 4;
    for (int y = top; y < screen.height(); ++y) {
        for (int x = 0; x < screen.width(); ++x) {
            const ScreenPixel pixel = screen.At(x, y);
            dark += pixel.r + pixel.g + pixel.b < 3 * 230;
        }
    }
    return double(dark) / (screen.width() * (screen.height() - top));
}

class ScreenModes : public testing::Test {
protected:
    void StartScreen(const std::string& size)
    {
        xvfb = std::make_unique<XvfbServer>(size + "x24");
        ASSERT_TRUE(xvfb->running()) << "cannot start Xvfb";
        setenv("DISPLAY", xvfb->display().c_str(), 1);
        LinkShowData();
    }

    ShowProcess& Start(const std::vector<std::string>& arguments,
                       std::map<std::string, std::string> environment = {})
    {
        environment.emplace("DISPLAY", xvfb->display());
        environment.emplace("SDL_AUDIODRIVER", "dummy");
        show = std::make_unique<ShowProcess>(workDir.path(), environment, arguments);
        return *show;
    }

    // A full-screen show with the picture between bars of barWidth on the left and right.
    void ExpectCentredBetweenBars(int barWidth)
    {
        int width = 0, height = 0;
        ASSERT_TRUE(FindWindowSize(windowTitle, width, height));
        const ScreenGrab screen;
        EXPECT_EQ(width, screen.width());
        EXPECT_EQ(height, screen.height());

        const int right = screen.width() - barWidth;
        for (int x :
             {0, barWidth / 2, barWidth - 1, right, right + barWidth / 2, screen.width() - 1})
            EXPECT_EQ(LitInColumn(screen, x), 0) << "column " << x << " is not all black";
        // The picture's white background reaches its edges and its top and bottom rows.
        for (int x : {barWidth, right - 1})
            EXPECT_GT(WhiteInColumn(screen, x), screen.height() / 10) << "column " << x;
        EXPECT_GT(LitInRow(screen, 0), 0);
        EXPECT_GT(LitInRow(screen, screen.height() - 1), 0);
    }

    ScopedWorkDir workDir;
    std::unique_ptr<XvfbServer> xvfb;
    std::unique_ptr<ShowProcess> show;
};

TEST_F(ScreenModes, DefaultRunWithout800x600CentresThePictureBetween240PixelBars)
{
    StartScreen("1920x1080");
    ShowProcess& run = Start({});
    WaitForShowFrames(run);
    ExpectCentredBetweenBars(240);
    EndWithEscape(run);
}

TEST_F(ScreenModes, DesktopFillsA1280x720ScreenWith160PixelBars)
{
    StartScreen("1280x720");
    ShowProcess& run = Start({"--desktop"});
    WaitForShowFrames(run);
    ExpectCentredBetweenBars(160);
    EndWithEscape(run);
}

TEST_F(ScreenModes, WindowIsAn800x600WindowOnALargerScreen)
{
    StartScreen("1024x768");
    ShowProcess& run = Start({"--window"});
    WaitForShowFrames(run);
    int width = 0, height = 0;
    ASSERT_TRUE(FindWindowSize(windowTitle, width, height));
    EXPECT_EQ(width, 800);
    EXPECT_EQ(height, 600);

    // With no window manager the window sits at the top left; the rest of the screen is not
    // drawn on.
    const ScreenGrab screen;
    ASSERT_EQ(screen.width(), 1024);
    EXPECT_GT(WhiteInColumn(screen, 0), 60);
    EXPECT_GT(WhiteInColumn(screen, 799), 60);
    EXPECT_EQ(WhiteInColumn(screen, 800), 0);
    EXPECT_EQ(LitInRow(screen, 600), 0);
    EndWithEscape(run);
}

TEST_F(ScreenModes, LoopStartsASecondPassThatOpensAsTheFirstDid)
{
    StartScreen("800x600");
    // The sound device's output measures the first pass in music played.
    const std::string music = workDir.path() + "/music.raw";
    ShowProcess& run =
        Start({"--loop"}, {{"SDL_AUDIODRIVER", "disk"}, {"SDL_DISKAUDIOFILE", music}});
    ASSERT_TRUE(run.WaitForLog(playbackLine, loadingTimeout)) << run.Log();
    std::this_thread::sleep_for(std::chrono::seconds(3));
    const double firstPassShare = BottomQuarterGridShare(ScreenGrab());

    // Each pass starts its music afresh, which logs playback again.
    const auto secondPassDeadline = DeadlineIn(240);
    while (CountOf(run.Log(), playbackLine) < 2) {
        ASSERT_LT(std::chrono::steady_clock::now(), secondPassDeadline) << run.Log();
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    std::this_thread::sleep_for(std::chrono::seconds(3));
    const ScreenGrab secondPass;

    // The music level moves the columns and the captions, so the two passes' frames are alike,
    // not equal: in both the grid stands in front of the viewer again. By the show's end it
    // has been pulled back and faded out, leaving the bottom quarter white.
    EXPECT_GT(firstPassShare, 0.1);
    EXPECT_GT(BottomQuarterGridShare(secondPass), 0.1);

    EndWithEscape(run);
    // After the first pass's log only the music's new start is logged.
    EXPECT_EQ(WithoutWaitLines(run.Log()),
              "FMOD: Using disk\n" + LoadingLines() + playbackLine + playbackLine);

    // The first pass runs from the track's opening sound in the device's output to its second
    // start there: its 107 s of music, its last frame and the music's new opening.
    const std::string track = DecodedTrack();
    ASSERT_FALSE(track.empty());
    const size_t tenthOfASecond = size_t(framesPerSecond / 10) * bytesPerFrame;
    const std::string opening =
        track.substr(LeadingSilentFrames(track) * bytesPerFrame, tenthOfASecond);
    const std::string written = DeviceOutput(music);
    const size_t firstStart = written.find(opening);
    ASSERT_NE(firstStart, std::string::npos) << "the first pass's music is not in the output";
    const size_t secondStart = written.find(opening, firstStart + opening.size());
    ASSERT_NE(secondStart, std::string::npos) << "the second pass's music is not in the output";
    const double firstPassSeconds = (secondStart - firstStart) / bytesPerFrame / framesPerSecond;
    EXPECT_GT(firstPassSeconds, 106.85) << "the first pass ended before its music reached 107 s";
    // A pass that played the track to its end (110 s) before starting again would not pass.
    EXPECT_LT(firstPassSeconds, 110.0) << "the first pass ran on after its music passed 107 s";
}

}  // namespace
