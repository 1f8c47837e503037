// The show's end: the frame at 107 s is drawn, the first one after it closes the window instead.
#include <GL/glew.h>

#include <gtest/gtest.h>

#include <cmath>

#include "platform/window.h"
#include "intro/intro_scene.h"
#include "tests/intro/fixed_level.h"
#include "tests/support/gl_test_window.h"

namespace {

TEST(IntroSceneEnd, FirstFrameAfter107SecondsClosesTheWindow)
{
    ASSERT_TRUE(OpenTestWindow()) << "no display: run the suite under Xvfb";
    FixedLevel level;
    IntroScene scene(level);

    scene.Render(107.0f);
    EXPECT_NE(glfw2::GetWindowParam(glfw2::OPENED), 0);

    scene.Render(std::nextafter(107.0f, 108.0f));
    EXPECT_EQ(glfw2::GetWindowParam(glfw2::OPENED), 0);
}

}  // namespace
