// The show's entry point: start-up, the frame loop, the end.
#include <GL/glew.h>
#include <GL/gl.h>

#include <cstdio>

#include "app/log.h"
#include "app/window.h"
#include "intro/show_objects.h"

namespace {

constexpr const char* windowError = "Error: cannot open the 800x600 full-screen window\n";

void SetUpGlState()
{
    glClearColor(1, 1, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glShadeModel(GL_SMOOTH);
    glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST);
    glDepthRange(0, 2000);
}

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

    glDisable(GL_LIGHTING);
    if (GLenum code = glewInit(); code != GLEW_OK)
        FatalError("Error: %s\n", reinterpret_cast<const char*>(glewGetErrorString(code)));
    SetUpGlState();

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
