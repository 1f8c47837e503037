// The show's start-up and frame pass run inside this program on a hidden window: the log it
// starts afresh, the loading screen as shown swap by swap, and the first frame of the loop.
#include <GL/glew.h>

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/show.h"
#include "platform/window.h"
#include "tests/app/show_call_spy.h"
#include "tests/support/scoped_work_dir.h"
#include "timeline/sequencer.h"

namespace {

namespace fs = std::filesystem;

constexpr int screenWidth = 800, screenHeight = 600;
constexpr ShowSettings hiddenWindow = {glfw2::HIDDEN, 0};

std::string ReadLog()
{
    std::ifstream file("demo.log", std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

size_t Count(const std::string& text, const std::string& part)
{
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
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

// Where the black progress bar ends in the back buffer: the right edge of the black run through
// the bar's middle row (it spans 0.3 to 0.7 units below the centre), from its left end at -2.
int BarEndColumn()
{
    std::vector<unsigned char> row(3 * screenWidth);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, int(ScreenY(-0.5)), screenWidth, 1, GL_RGB, GL_UNSIGNED_BYTE, row.data());
    auto black = [&](int x) { return row[3 * x] + row[3 * x + 1] + row[3 * x + 2] == 0; };
    int x = int(ScreenX(-2.0)) + 2;
    if (!black(x))
        return -1;
    while (x + 1 < screenWidth && black(x + 1))
        ++x;
    return x + 1;
}

// The show can start only once in a process, so the tests share one show and look at what was
// seen of it; each start-up step runs when a test first needs it, in the show's order.
class ShowInProcess : public testing::Test {
protected:
    struct LoadingFrame {
        std::string log;
        int barEnd;
    };

    static bool Opened()
    {
        if (!workDir) {
            const fs::path data = fs::absolute("data");
            workDir = std::make_unique<ScopedWorkDir>();
            fs::create_directory_symlink(data, "data");
            std::ofstream("demo.log") << "FMOD: Using dummy\nline of an earlier run\n";
            windowOpen = OpenShowWindow(hiddenWindow);
            staleLogLeft = fs::exists("demo.log");
        }
        return windowOpen;
    }

    static bool Loaded()
    {
        if (Opened() && !loadRun) {
            loadRun = true;
            showCallSpy.beforeShow = [] { loadingFrames.push_back({ReadLog(), BarEndColumn()}); };
            LoadShow();
            showCallSpy.beforeShow = nullptr;
            logAfterLoading = ReadLog();
        }
        return windowOpen;
    }

    // Runs the show's loop with Escape held down; what it drew and showed is in loopCalls.
    static bool Ended()
    {
        if (Loaded() && !loopRun) {
            loopRun = true;
            showCallSpy.calls.clear();
            showCallSpy.escapeDown = true;
            showCallSpy.beforeShow = [] { shownFrameTimes.push_back(frameTime); };
            RunShow(hiddenWindow);
            loopCalls = showCallSpy.calls;
            windowOpenAfterLoop = glfw2::GetWindowParam(glfw2::OPENED) != 0;
        }
        return windowOpen;
    }

    static void TearDownTestSuite()
    {
        glfw2::Terminate();
        workDir.reset();
    }

    static std::unique_ptr<ScopedWorkDir> workDir;
    static bool windowOpen;
    static bool staleLogLeft;
    static bool loadRun;
    static std::vector<LoadingFrame> loadingFrames;
    static std::string logAfterLoading;
    static bool loopRun;
    static std::vector<std::string> loopCalls;
    static std::vector<float> shownFrameTimes;
    static bool windowOpenAfterLoop;
};

std::unique_ptr<ScopedWorkDir> ShowInProcess::workDir;
bool ShowInProcess::windowOpen = false;
bool ShowInProcess::staleLogLeft = false;
bool ShowInProcess::loadRun = false;
std::vector<ShowInProcess::LoadingFrame> ShowInProcess::loadingFrames;
std::string ShowInProcess::logAfterLoading;
bool ShowInProcess::loopRun = false;
std::vector<std::string> ShowInProcess::loopCalls;
std::vector<float> ShowInProcess::shownFrameTimes;
bool ShowInProcess::windowOpenAfterLoop = true;

constexpr const char* noWindow = "needs a display (DISPLAY) with OpenGL";

TEST_F(ShowInProcess, StartDeletesTheLogOfAnEarlierRun)
{
    ASSERT_TRUE(Opened()) << noWindow;
    EXPECT_FALSE(staleLogLeft);
}

TEST_F(ShowInProcess, LoadingShowsThePictureThenEachBarStepBeforeItsCaptionLoads)
{
    ASSERT_TRUE(Loaded()) << noWindow;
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
        EXPECT_EQ(Count(bar.log, "->./data/text"), size_t(2 * step));
        EXPECT_EQ(Count(bar.log, "->./data/zizidi.bmp"), 1u);
        // Step k reaches k / 16 of the 0.4 units right of the centre; a step is 2.3 pixels.
        EXPECT_NEAR(bar.barEnd, ScreenX(step * 0.0625 * 0.4), 1.0);
    }
    EXPECT_EQ(Count(logAfterLoading, "->./data/text16.bmp"), 2u)
        << "the last caption loads after the last step";
}

TEST_F(ShowInProcess, WithEscapeHeldTheLoopDrawsAndShowsOneFrameThenEnds)
{
    ASSERT_TRUE(Ended()) << noWindow;
    EXPECT_EQ(loopCalls, (std::vector<std::string>{"draw", "show"}));
    EXPECT_FALSE(windowOpenAfterLoop) << "the window library is shut down";
}

TEST_F(ShowInProcess, FirstShownFrameIsAtLeastATenthOfASecondIn)
{
    ASSERT_TRUE(Ended()) << noWindow;
    ASSERT_FALSE(shownFrameTimes.empty());
    // The clock reads 0.1 s as the music starts playing, so no frame shows a time before it.
    EXPECT_GE(shownFrameTimes[0], 0.1f);
}

}  // namespace
