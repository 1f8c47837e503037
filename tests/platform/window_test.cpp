// The window mapping on a real X server: open state, keys, a close request from the window
// system, and terminate.
#include <gtest/gtest.h>

#include <GL/glew.h>

#include <X11/Xlib.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <unistd.h>

#include "platform/window.h"
#include "tests/support/close_request.h"
#include "tests/support/gl_test_window.h"
#include "tests/support/wait_until.h"

namespace {

// The close tests pick out the window by this title, so SetWindowTitle has to run before
// SendCloseRequest or IsWindowShown is called with it.
constexpr const char* testTitle = "zizidi window mapping test";

// ASSERT_EQ needs a function returning void, and a failure returns from this helper alone: the
// calling test is marked failed but runs on to its next line.
void Xdotool(const std::string& arguments)
{
    ASSERT_EQ(std::system(("xdotool " + arguments).c_str()), 0) << arguments;
}

// Input from another client reaches us asynchronously: process events until it shows or 10 s
// pass on the steady clock.
template <typename Condition>
bool SwapUntil(Condition condition)
{
    const auto deadline = DeadlineIn(10);
    while (std::chrono::steady_clock::now() < deadline) {
        glfw2::SwapBuffers();
        if (condition())
            return true;
        usleep(10000);
    }
    return false;
}

// Returns false for an error recorded by an earlier GL call too, since glGetError reports flags
// that stay set until read. glFinish makes the drawing complete before the check.
bool DrawSomething()
{
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glBegin(GL_QUADS);
    glVertex3f(-1, -1, 0);
    glVertex3f(-1, 1, 0);
    glVertex3f(1, 1, 0);
    glVertex3f(1, -1, 0);
    glEnd();
    glFinish();
    return glGetError() == GL_NO_ERROR;
}

// No Init comes first here, so the queries must answer zero by themselves, and the swap and
// Terminate must return with nothing to act on.
TEST(WindowMapping, ReportsTheLibraryStateBeforeAnyWindow)
{
    EXPECT_EQ(glfw2::GetWindowParam(glfw2::OPENED), 0);
    EXPECT_EQ(glfw2::GetKey(glfw2::KEY_ESC), 0);
    EXPECT_EQ(glfw2::GetTime(), 0.0);
    glfw2::SwapBuffers();
    glfw2::Terminate();
}

TEST(WindowMapping, LivesFromOpenThroughACloseRequestToTerminate)
{
    ASSERT_TRUE(OpenTestWindow()) << "no display: run the suite under Xvfb";
    glfw2::SetWindowTitle(testTitle);
    glfw2::Disable(glfw2::STICKY_KEYS);
    glfw2::SwapInterval(1);

    GLint viewport[4];
    // GL_VIEWPORT yields x, y, width, height, so the size is in elements 2 and 3. A new context's
    // viewport starts at the size of its window.
    glGetIntegerv(GL_VIEWPORT, viewport);
    EXPECT_EQ(viewport[2], 800);
    EXPECT_EQ(viewport[3], 600);
    GLint depthBits = 0;
    glGetIntegerv(GL_DEPTH_BITS, &depthBits);
    EXPECT_GE(depthBits, 24);

    // The clock restarts from 0.1 and runs on, so a reading taken at once may be slightly above
    // it. The bound of 1.0 leaves room for a slow machine.
    glfw2::SetTime(0.1);
    double now = glfw2::GetTime();
    EXPECT_GE(now, 0.1);
    EXPECT_LT(now, 1.0);

    glfw2::SwapBuffers();
    EXPECT_NE(glfw2::GetWindowParam(glfw2::OPENED), 0);
    EXPECT_EQ(glfw2::GetKey(glfw2::KEY_ESC), 0);

    // A key reads as down only while it is down at the last event processing.
    Xdotool("keydown Escape");
    EXPECT_TRUE(SwapUntil([] { return glfw2::GetKey(glfw2::KEY_ESC) != 0; }));
    Xdotool("keyup Escape");
    EXPECT_TRUE(SwapUntil([] { return glfw2::GetKey(glfw2::KEY_ESC) == 0; }));

    // No swap may come between the request and the next two checks: they show that the request
    // waits for event processing, and a swap here could already close the window.
    ASSERT_TRUE(SendCloseRequest(testTitle));
    EXPECT_NE(glfw2::GetWindowParam(glfw2::OPENED), 0) << "acted on before event processing";
    EXPECT_TRUE(IsWindowShown(testTitle));
    EXPECT_TRUE(SwapUntil([] { return glfw2::GetWindowParam(glfw2::OPENED) == 0; }));
    EXPECT_EQ(glfw2::GetKey(glfw2::KEY_ESC), 0);
    EXPECT_FALSE(IsWindowShown(testTitle)) << "a closed window must not stay on the screen";

    // The loading sequence keeps drawing and swapping after a close: harmless.
    EXPECT_TRUE(DrawSomething());
    glfw2::SwapBuffers();
    EXPECT_EQ(glfw2::GetWindowParam(glfw2::OPENED), 0);

    // The second Terminate finds nothing left to end and must do no harm, and the swap and queries
    // after it must answer as they did before any window.
    glfw2::Terminate();
    glfw2::Terminate();
    glfw2::SwapBuffers();
    EXPECT_EQ(glfw2::GetWindowParam(glfw2::OPENED), 0);
    EXPECT_EQ(glfw2::GetKey(glfw2::KEY_ESC), 0);
}

TEST(WindowMapping, RunsThePaintBeforeEachSwapOfAnOpenWindowUntilTerminate)
{
    static int paints;
    paints = 0;
    glfw2::Init();
    ASSERT_TRUE(glfw2::OpenWindow(640, 480, 0, 0, 0, 0, 24, 0, glfw2::WINDOW));
    int width = 0, height = 0;
    glfw2::GetFramebufferSize(&width, &height);
    EXPECT_EQ(width, 640);
    EXPECT_EQ(height, 480);

    glfw2::SetBeforeSwap([] { ++paints; });
    glfw2::SwapBuffers();
    glfw2::SwapBuffers();
    EXPECT_EQ(paints, 2);
    glfw2::SetBeforeSwap(nullptr);
    glfw2::SwapBuffers();
    EXPECT_EQ(paints, 2);

    glfw2::SetBeforeSwap([] { ++paints; });
    glfw2::Terminate();
    glfw2::Init();
    ASSERT_TRUE(glfw2::OpenWindow(640, 480, 0, 0, 0, 0, 24, 0, glfw2::WINDOW))
        << glfw2::LastError();
    glfw2::SwapBuffers();
    EXPECT_EQ(paints, 2) << "a new window starts without the last one's paint";
    glfw2::Terminate();
    glfw2::GetFramebufferSize(&width, &height);
    EXPECT_EQ(width, 0);
    EXPECT_EQ(height, 0);
}

TEST(WindowMapping, DesktopTakesTheMonitorsCurrentSizeWhateverIsAsked)
{
    glfw2::Init();
    ASSERT_TRUE(glfw2::OpenWindow(640, 480, 0, 0, 0, 0, 24, 0, glfw2::DESKTOP));
    // A connection of the test's own asks the server for its screen size. That equals the
    // monitor's size when one monitor covers the whole default screen.
    Display* display = XOpenDisplay(nullptr);
    ASSERT_NE(display, nullptr);
    const int screenWidth = DisplayWidth(display, DefaultScreen(display));
    const int screenHeight = DisplayHeight(display, DefaultScreen(display));
    XCloseDisplay(display);
    int width = 0, height = 0;
    glfw2::GetFramebufferSize(&width, &height);
    EXPECT_EQ(width, screenWidth);
    EXPECT_EQ(height, screenHeight);
    glfw2::Terminate();
}

// Escape is latched from the key events: a tap that is over before the next event processing
// counts, and so does a key held since before the window opened, which sends no press at all.
TEST(WindowMapping, LatchesEscapeTappedBetweenTwoPollsOrHeldBeforeTheWindowOpened)
{
    ASSERT_TRUE(OpenTestWindow()) << "no display: run the suite under Xvfb";
    glfw2::SwapBuffers();
    EXPECT_EQ(glfw2::WasKeyPressed(glfw2::KEY_ESC), 0);
    Xdotool("keydown Escape");
    // No swap runs between keydown and keyup, so both events are waiting when SwapUntil first
    // processes them. Polling the key's state alone would miss the tap.
    usleep(20000);
    Xdotool("keyup Escape");
    EXPECT_TRUE(SwapUntil([] { return glfw2::WasKeyPressed(glfw2::KEY_ESC) != 0; }));
    EXPECT_EQ(glfw2::GetKey(glfw2::KEY_ESC), 0) << "the key itself is up";
    // An X server left with no client resets and forgets held keys; a desktop always has some.
    Display* desktop = XOpenDisplay(nullptr);
    glfw2::Terminate();
    EXPECT_EQ(glfw2::WasKeyPressed(glfw2::KEY_ESC), 0);

    // Pressed while no window of ours exists, so the new window has to find the key already held.
    // Here a single swap must be enough.
    Xdotool("keydown Escape");
    ASSERT_TRUE(OpenTestWindow());
    glfw2::SwapBuffers();
    EXPECT_NE(glfw2::WasKeyPressed(glfw2::KEY_ESC), 0);
    Xdotool("keyup Escape");
    glfw2::Terminate();
    XCloseDisplay(desktop);

    // The previous window latched Escape and the key has been released since, so a nonzero answer
    // here could only be a latch carried over.
    ASSERT_TRUE(OpenTestWindow());
    glfw2::SwapBuffers();
    EXPECT_EQ(glfw2::WasKeyPressed(glfw2::KEY_ESC), 0) << "a new window starts unpressed";
    glfw2::Terminate();
}

TEST(WindowMapping, SaysWhyTheLibraryCannotStart)
{
    const std::string display = std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "";
    setenv("DISPLAY", ":9999", 1);
    EXPECT_FALSE(glfw2::Init());
    // The wording is GLFW's own and differs between its versions; the show prints it as it is.
    EXPECT_NE(std::string(glfw2::LastError()), "");
    setenv("DISPLAY", display.c_str(), 1);
}

}  // namespace
