// The show's entry point: start-up, the frame loop, the end.
#include <GL/glew.h>
#include <GL/gl.h>

#include <cstdio>

#include "platform/log.h"
#include "app/show_gl.h"
#include "platform/window.h"
#include "intro/show_objects.h"

namespace {

constexpr const char* windowError = "Error: cannot open the 800x600 full-screen window\n";

}  // namespace

int main()
{
    glfw2::Init();
    std::remove("demo.log");

    if (!glfw2::OpenWindow(800, 600, 0, 0, 0, 32, 24, 0, glfw2::FULLSCREEN)) {
        glfw2::Terminate();
        LogMessage("%s", windowError);
        std::fputs(windowError, stderr);
        return 1;
    }
    glfw2::SetWindowTitle("moirafest 05 zizidi - Drav+512");
    glfw2::Disable(glfw2::STICKY_KEYS);
    glfw2::SwapInterval(1);
    glfw2::SetTime(0.0);

    SetUpShowGl();

    sequencer.Load("./data/syncpoints.ess");
    glfw2::SetTime(0.1);

    for (;;) {
        frameTime = static_cast<float>(glfw2::GetTime());
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glEnable(GL_DEPTH_TEST);
        sequencer.Frame();
        glfw2::SwapBuffers();
        if (glfw2::GetKey(glfw2::KEY_ESC))
            break;
        if (!glfw2::GetWindowParam(glfw2::OPENED))
            break;
    }

    glfw2::Terminate();
    return 0;
}
