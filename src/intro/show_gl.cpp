// The show's start-up GL state, shared by the show and the programs that render it offscreen.
#include "intro/show_gl.h"

#include <GL/glew.h>
#include <GL/gl.h>

#include "platform/log.h"

namespace {

// glewInit's reason in words. GLEW 2.2 has none of its own for a context that is not GLX's, as a
// Wayland window's EGL context is: it calls that "Unknown error".
const char* GlewFailure(GLenum code)
{
#ifdef GLEW_ERROR_NO_GLX_DISPLAY
    if (code == GLEW_ERROR_NO_GLX_DISPLAY)
        return "no GLX display (the window's GL context is not GLX's, as on Wayland)";
#endif
    return reinterpret_cast<const char*>(glewGetErrorString(code));
}

}  // namespace

void SetUpShowGl()
{
    glDisable(GL_LIGHTING);
    if (GLenum code = glewInit(); code != GLEW_OK)
        FatalError("Error: GLEW cannot load the GL functions: %s (glewInit's error %u)\n",
                   GlewFailure(code), code);

    glClearColor(1, 1, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glShadeModel(GL_SMOOTH);
    glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST);
    glDepthRange(0, 2000);
}
