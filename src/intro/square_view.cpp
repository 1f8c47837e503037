// The show's one perspective, named once for the loading screen and the frames.
#include "intro/square_view.h"

#include <GL/glew.h>
#include <GL/glu.h>

namespace {

constexpr double fieldOfViewDegrees = 130.0;
constexpr double viewAspect = 1.0;
// The near plane is the 32-bit float 0.1 widened to double, not the double 0.1.
constexpr float nearPlane = 0.1f;
constexpr double farPlane = 2000.0;

}  // namespace

void LoadSquareView()
{
    glLoadIdentity();
    gluPerspective(fieldOfViewDegrees, viewAspect, double(nearPlane), farPlane);
}
