// The show on a machine with two monitors: the list, a monitor that is not there, and the show
// full screen, on the desktop's mode or in a window on the second monitor, leaving the first alone.
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "tests/e2e/screen_grab.h"
#include "tests/e2e/show_log.h"
#include "tests/e2e/show_process.h"
#include "tests/e2e/show_steps.h"
#include "tests/e2e/two_monitor_server.h"
#include "tests/support/scoped_work_dir.h"

namespace {

// Drives the real show on an X server with two monitors and checks the result from outside. The
// fixture brings up the server and starts the show with a test's arguments. The tests then read
// the process's exit code and output, the modes that xrandr reports, and the pixels of a screen
// grab. Tests that look at the picture wait for the show's frames before grabbing, and expect the
// first monitor's whole area to be black while the second one shows the picture.
constexpr const char* windowTitle = "moirafest 05 zizidi - Drav+512";
// Where the server puts its monitors (see TwoMonitorServer).
constexpr ScreenArea firstMonitor{0, 0, 1024, 768};
constexpr ScreenArea secondMonitor{1024, 0, 1280, 1024};

// The current mode and place of an output, as xrandr prints it ("1280x1024+1024+0"), or "".
std::string OutputGeometry(const std::string& output)
{
    const std::string command = "xrandr | grep '^" + output + " connected'";
    std::string text;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        std::array<char, 256> line{};
        while (fgets(line.data(), line.size(), pipe))
            text += line.data();
        pclose(pipe);
    }
    // The primary form is tried first because " connected " also matches a primary output's line,
    // where the next word would be "primary". From "DUMMY0 connected primary 1024x768+0+0 (" this
    // returns "1024x768+0+0".
    for (const char* word : {" connected primary ", " connected "}) {
        const size_t at = text.find(word);
        if (at != std::string::npos) {
            const size_t start = at + std::string(word).size();
            return text.substr(start, text.find(' ', start) - start);
        }
    }
    return "";
}

class Monitors : public testing::Test {
protected:
    void SetUp() override
    {
        std::string reason;
        if (!server.ready(reason))
            GTEST_SKIP() << "no two-monitor X server here: " << reason;
        // ScreenGrab, FindWindowSize and xrandr run from the test process and find the server
        // through its own DISPLAY; the show gets the same value in Start.
        setenv("DISPLAY", server.display().c_str(), 1);
        LinkShowData();
    }

    ShowProcess& Start(const std::vector<std::string>& arguments)
    {
        // The new process starts before the assignment destroys the previous one, which is killed
        // if still running. A reference returned by an earlier call is dangling from then on.
        show = std::make_unique<ShowProcess>(
            workDir.path(),
            std::map<std::string, std::string>{{"DISPLAY", server.display()},
                                               {"SDL_AUDIODRIVER", "dummy"}},
            arguments);
        return *show;
    }

    // Members are destroyed in reverse order, so the show is ended before its working directory
    // and the server go away.
    TwoMonitorServer server;
    ScopedWorkDir workDir;
    std::unique_ptr<ShowProcess> show;
};

TEST_F(Monitors, ListsBothAndRefusesAThirdNamingThem)
{
    ShowProcess& list = Start({"--list-monitors"});
    EXPECT_EQ(list.WaitForExit(20), 0) << list.StandardError();
    EXPECT_EQ(list.StandardOutput(), "1: DUMMY0, 1024x768 at 60 Hz, at 0,0, primary\n"
                                     "2: DUMMY1, 1280x1024 at 60 Hz, at 1024,0\n");

    for (const char* mode : {"--desktop", "--window"}) {
        ShowProcess& refused = Start({mode, "--monitor", "3"});
        EXPECT_EQ(refused.WaitForExit(20), 2) << mode;
        EXPECT_EQ(refused.StandardError(), "zizidi: there is no monitor 3; the monitors are "
                                           "1 (DUMMY0) and 2 (DUMMY1)\n");
        // The listing run and both refusals share this directory, so this also shows that none of
        // them left a log.
        EXPECT_FALSE(std::filesystem::exists(workDir.path() + "/demo.log")) << mode;
    }
}

TEST_F(Monitors, FullScreenOnTheSecondSwitchesOnlyItsModeAndGivesItBack)
{
    ShowProcess& run = Start({"--monitor", "2"});
    WaitForShowFrames(run);
    // The second output keeps its origin at 1024,0 while its size drops to the show's 800x600.
    EXPECT_EQ(OutputGeometry("DUMMY1"), "800x600+1024+0");
    EXPECT_EQ(OutputGeometry("DUMMY0"), "1024x768+0+0");
    const ScreenGrab screen;
    EXPECT_EQ(LitPixels(screen, firstMonitor), 0);
    EXPECT_GT(WhitePixels(screen, {1024, 0, 800, 600}), 800 * 600 / 10);
    EndWithEscape(run);
    // Checked after the show has ended, since the desktop's mode comes back only then.
    EXPECT_EQ(OutputGeometry("DUMMY1"), "1280x1024+1024+0");
}

TEST_F(Monitors, DesktopOnTheSecondFillsItBetweenBarsAboveAndBelow)
{
    ShowProcess& run = Start({"--desktop", "--monitor", "2"});
    WaitForShowFrames(run);
    int width = 0, height = 0;
    ASSERT_TRUE(FindWindowSize(windowTitle, width, height));
    EXPECT_EQ(width, 1280);
    EXPECT_EQ(height, 1024);
    const ScreenGrab screen;
    EXPECT_EQ(LitPixels(screen, firstMonitor), 0);
    // 1280x960 with 32 rows of black above and below.
    EXPECT_EQ(LitPixels(screen, {1024, 0, 1280, 32}), 0);
    EXPECT_EQ(LitPixels(screen, {1024, 992, 1280, 32}), 0);
    // The picture's first and last columns, 2303 being 1024 + 1280 - 1; more than a tenth of their
    // 960 rows must be white.
    for (int x : {1024, 2303})
        EXPECT_GT(WhitePixels(screen, {x, 32, 1, 960}), 96) << "column " << x;
    EXPECT_GT(LitPixels(screen, {1024, 32, 1280, 1}), 0);
    EXPECT_GT(LitPixels(screen, {1024, 991, 1280, 1}), 0);
    EndWithEscape(run);
}

TEST_F(Monitors, WindowOnTheSecondOpensCentredOnIt)
{
    ShowProcess& run = Start({"--window", "--monitor", "2"});
    WaitForShowFrames(run);
    const ScreenGrab screen;
    EXPECT_EQ(LitPixels(screen, firstMonitor), 0);
    // 800x600 at (1024 + 240, 212): nothing drawn around it.
    const ScreenArea window{1264, 212, 800, 600};
    EXPECT_GT(WhitePixels(screen, window), 800 * 600 / 10);
    // The lines one pixel outside the window, columns 1263 and 2064 and rows 211 and 812, each
    // across the whole monitor, catch a picture that is shifted or too large.
    EXPECT_EQ(LitPixels(screen, {window.x - 1, 0, 1, 1024}), 0);
    EXPECT_EQ(LitPixels(screen, {window.x + window.width, 0, 1, 1024}), 0);
    EXPECT_EQ(LitPixels(screen, {1024, window.y - 1, 1280, 1}), 0);
    EXPECT_EQ(LitPixels(screen, {1024, window.y + window.height, 1280, 1}), 0);
    EndWithEscape(run);
}

}  // namespace
