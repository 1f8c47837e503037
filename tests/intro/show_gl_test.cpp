// The show's GL start-up where GLEW cannot load the GL functions: in a context that is not GLX's
// (EGL, as every Wayland window's is) GLEW's GLX build fails, and the show ends naming GLEW and
// its reason rather than GLEW's own "Unknown error".
#include <gtest/gtest.h>

#include <GLFW/glfw3.h>

#include "intro/show_gl.h"
#include "tests/support/scoped_work_dir.h"

namespace {

TEST(ShowGlDeathTest, AContextGlewCannotLoadFromEndsTheShowNamingGlewAndItsReason)
{
    // The child starts afresh rather than forked from a process that has the GL driver's threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    ScopedWorkDir workDir;
    ASSERT_EQ(glfwInit(), GLFW_TRUE) << "no display: run the suite under Xvfb";
    glfwWindowHint(GLFW_CONTEXT_CREATION_API, GLFW_EGL_CONTEXT_API);
    glfwWindowHint(GLFW_VISIBLE, GLFW_FALSE);
    GLFWwindow* window = glfwCreateWindow(64, 64, "EGL", nullptr, nullptr);
    if (!window) {
        glfwTerminate();
        GTEST_SKIP() << "no EGL context on this display";
    }
    glfwMakeContextCurrent(window);
    EXPECT_EXIT(SetUpShowGl(), testing::ExitedWithCode(1),
                "Error: GLEW cannot load the GL functions: no GLX display \\(the window's GL "
                "context is not GLX's, as on Wayland\\) \\(glewInit's error 4\\)");
    glfwDestroyWindow(window);
    glfwTerminate();
}

}  // namespace
