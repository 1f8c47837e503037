// The show's start-up GL state, shared by the show and the programs that render it offscreen.
#include "intro/show_gl.h"

#include <GL/glew.h>
#include <GL/gl.h>

#include "platform/log.h"

void SetUpShowGl()
{
    glDisable(GL_LIGHTING);
    if (GLenum code = glewInit(); code != GLEW_OK)
        FatalError("Error: %s\n", reinterpret_cast<const char*>(glewGetErrorString(code)));

    glClearColor(1, 1, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glShadeModel(GL_SMOOTH);
    glHint(GL_PERSPECTIVE_CORRECTION_HINT, GL_NICEST);
    glDepthRange(0, 2000);
}
