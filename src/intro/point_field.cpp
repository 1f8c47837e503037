// The backdrop band: points across the upper view, darkened by a moving interference pattern.
#include "intro/point_field.h"

#include <GL/glew.h>

#include "intro/point_field_math.h"

namespace {

// In pixels of the show's 800x600 window.
constexpr float pointSize = 2.0f;

}  // namespace

void DrawPointField(float t, float level, float pixelScale)
{
    glPushMatrix();
    glTranslatef(-10.0f, 4.0f, -5.0f);
    glDisable(GL_TEXTURE_2D);
    glPointSize(pointSize * pixelScale);
    // Nothing later in the frame is depth-tested: each layer simply covers what came before.
    glDisable(GL_DEPTH_TEST);

    for (int row = 0; row < pointRowCount; ++row) {
        const float rowPhase = PointRowPhase(row, t);
        for (int column = 0; column < pointColumnCount; ++column) {
            const float grey = PointGrey(rowPhase, row, column, t, level);
            glColor4f(grey, grey, grey, grey);
            glBegin(GL_POINTS);
            glVertex3f(pointSpacing * column, pointSpacing * row, 0.0f);
            glEnd();
        }
    }

    glPopMatrix();
}
