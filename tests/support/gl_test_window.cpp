// Opens the show's window for tests that draw.
#include "tests/support/gl_test_window.h"

#include <GL/glew.h>

#include "platform/window.h"

bool OpenTestWindow()
{
    if (!glfw2::Init())
        return false;
    if (!glfw2::OpenWindow(800, 600, 0, 0, 0, 32, 24, 0, glfw2::FULLSCREEN))
        return false;
    return glewInit() == GLEW_OK;
}
