// The show's start-up and frame pass run inside this program on a hidden window, each test with
// a show of its own: the loading screen as shown swap by swap, the first frame of the loop, the
// end of the show and a second show in the same process.
#include <GL/glew.h>

#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <X11/keysym.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/show.h"
#include "platform/window.h"
#include "tests/support/close_request.h"
#include "tests/support/scoped_work_dir.h"
#include "tests/support/text_count.h"

namespace {

namespace fs = std::filesystem;

constexpr int screenWidth = 800, screenHeight = 600;
constexpr const char* showTitle = "moirafest 05 zizidi - Drav+512";
constexpr const char* noWindow = "needs a display (DISPLAY) with OpenGL";

ShowSettings HiddenWindow(bool soundDevice)
{
    ShowSettings settings;
    settings.windowMode = glfw2::HIDDEN;
    settings.swapInterval = 0;
    settings.soundDevice = soundDevice;
    return settings;
}

std::string ReadLog()
{
    std::ifstream file("demo.log", std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Where a point of the loading screen lands, x units sideways and y up from the centre: a
// 130-degree view two units away, stretched over the window; row 0 at the bottom.
const double halfExtent = 2.0 * std::tan(65.0 * M_PI / 180.0);
double ScreenX(double x)
{
    return screenWidth * 0.5 * (1.0 + x / halfExtent);
}
double ScreenY(double y)
{
    return screenHeight * 0.5 * (1.0 + y / halfExtent);
}

std::vector<unsigned char> BackBufferRow(int y)
{
    std::vector<unsigned char> row(3 * screenWidth);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, y, screenWidth, 1, GL_RGB, GL_UNSIGNED_BYTE, row.data());
    return row;
}

// Where the black progress bar ends in the back buffer: the right edge of the black run through
// the bar's middle row (it spans 0.3 to 0.7 units below the centre), from its left end at -2.
int BarEndColumn()
{
    const std::vector<unsigned char> row = BackBufferRow(int(ScreenY(-0.5)));
    auto black = [&](int x) { return row[3 * x] + row[3 * x + 1] + row[3 * x + 2] == 0; };
    int x = int(ScreenX(-2.0)) + 2;
    if (!black(x))
        return -1;
    while (x + 1 < screenWidth && black(x + 1))
        ++x;
    return x + 1;
}

// Pixels of the back buffer that are not the white background.
int DrawnPixels()
{
    int drawn = 0;
    for (int y = 0; y < screenHeight; y += 4) {
        const std::vector<unsigned char> row = BackBufferRow(y);
        for (int x = 0; x < screenWidth; ++x)
            drawn += row[3 * x] + row[3 * x + 1] + row[3 * x + 2] != 3 * 255;
    }
    return drawn;
}

// What a window manager would deliver when Escape goes down in the show's window.
bool PressEscapeInShowWindow()
{
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return false;
    const Window window = FindWindowByTitle(display, DefaultRootWindow(display), showTitle);
    if (window) {
        XEvent event = {};
        event.xkey.type = KeyPress;
        event.xkey.display = display;
        event.xkey.window = window;
        event.xkey.root = DefaultRootWindow(display);
        event.xkey.keycode = XKeysymToKeycode(display, XK_Escape);
        event.xkey.same_screen = True;
        XSendEvent(display, window, True, KeyPressMask, &event);
        XSync(display, False);
    }
    XCloseDisplay(display);
    return window != 0;
}

// Each test runs in a fresh directory holding the shipped data and leaves the window library
// shut down, so the next show starts from nothing.
class ShowInProcess : public testing::Test {
protected:
    void SetUp() override
    {
        const fs::path data = fs::absolute("data");
        workDir = std::make_unique<ScopedWorkDir>();
        fs::create_directory_symlink(data, "data");
    }

    void TearDown() override
    {
        glfw2::Terminate();
        workDir.reset();
    }

    // Runs the show's loop, noting each shown frame's time and how much of it was drawn.
    void RunNoting(Show& show)
    {
        glfw2::SetBeforeSwap([&] {
            shownFrameTimes.push_back(show.LastFrame().time);
            drawnPixels.push_back(DrawnPixels());
        });
        show.Run();
    }

    std::unique_ptr<ScopedWorkDir> workDir;
    std::vector<float> shownFrameTimes;
    std::vector<int> drawnPixels;
};

TEST_F(ShowInProcess, LoadingShowsThePictureThenEachBarStepBeforeItsCaptionLoads)
{
    Show show(HiddenWindow(true));
    ASSERT_TRUE(show.OpenWindow()) << noWindow;
    struct LoadingFrame {
        std::string log;
        int barEnd;
    };
    std::vector<LoadingFrame> loadingFrames;
    glfw2::SetBeforeSwap([&] { loadingFrames.push_back({ReadLog(), BarEndColumn()}); });
    show.Load();
    glfw2::SetBeforeSwap(nullptr);
    const std::string logAfterLoading = ReadLog();

    ASSERT_EQ(loadingFrames.size(), 17u) << "the loading picture, then 16 bar steps";
    const std::string& firstLog = loadingFrames[0].log;
    const std::string loadingPicture = "ESDevILTexture: Loading->./data/loading.bmp\r\n";
    ASSERT_GE(firstLog.size(), loadingPicture.size());
    EXPECT_EQ(firstLog.substr(firstLog.size() - loadingPicture.size()), loadingPicture)
        << "the loading picture is shown before anything else loads";
    for (int step = 0; step < 16; ++step) {
        SCOPED_TRACE(testing::Message() << "bar step " << step);
        const LoadingFrame& bar = loadingFrames[size_t(step) + 1];
        // A caption loads as its picture and then its mask, both logged under its name.
        EXPECT_EQ(CountOf(bar.log, "->./data/text"), size_t(2 * step));
        EXPECT_EQ(CountOf(bar.log, "->./data/zizidi.bmp"), 1u);
        // Step k reaches k / 16 of the 0.4 units right of the centre; a step is 2.3 pixels.
        EXPECT_NEAR(bar.barEnd, ScreenX(step * 0.0625 * 0.4), 1.0);
    }
    EXPECT_EQ(CountOf(logAfterLoading, "->./data/text16.bmp"), 2u)
        << "the last caption loads after the last step";
    EXPECT_EQ(CountOf(logAfterLoading, "FMOD: Unpausing...\n"), 1u);
}

TEST_F(ShowInProcess, AfterEscapeTheLoopDrawsAndShowsOneFrameThenEnds)
{
    Show show(HiddenWindow(true));
    ASSERT_TRUE(show.OpenWindow()) << noWindow;
    show.Load();
    ASSERT_TRUE(PressEscapeInShowWindow());
    RunNoting(show);

    ASSERT_EQ(shownFrameTimes.size(), 1u);
    EXPECT_GT(drawnPixels[0], 1000) << "the frame is drawn before it is shown";
    // The clock reads 0.1 s as the music starts playing, so no frame shows a time before it.
    EXPECT_GE(shownFrameTimes[0], 0.1f);
    EXPECT_EQ(glfw2::GetWindowParam(glfw2::OPENED), 0) << "the window library is shut down";
}

// Without a sound device the clock runs on by itself, so it can be set close to the end.
TEST_F(ShowInProcess, EndsAtTheFirstFramePastItsEndWithoutShowingItAndCanStartAgain)
{
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(testing::Message() << "show " << run + 1 << " in this process");
        shownFrameTimes.clear();
        drawnPixels.clear();
        Show show(HiddenWindow(false));
        ASSERT_TRUE(show.OpenWindow()) << noWindow;
        show.Load();
        glfw2::SetTime(106.9);
        RunNoting(show);

        ASSERT_FALSE(shownFrameTimes.empty());
        EXPECT_GE(shownFrameTimes.front(), 106.9f);
        EXPECT_LE(shownFrameTimes.back(), 107.0f) << "a frame past the end is never shown";
        EXPECT_GT(show.LastFrame().time, 107.0f) << "the pass past the end is where it stops";
        EXPECT_EQ(glfw2::GetWindowParam(glfw2::OPENED), 0) << "the window library is shut down";
    }
}

}  // namespace
