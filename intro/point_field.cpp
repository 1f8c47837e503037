// The backdrop band: points across the upper view, darkened by a moving interference pattern.
#include "intro/point_field.h"

#include <GL/glew.h>

#include "intro/point_field_math.h"

void DrawPointField(float t, float level)
{
    glPushMatrix();
    glTranslatef(-10.0f, 4.0f, -5.0f);
    glDisable(GL_TEXTURE_2D);
    glPointSize(2.0f);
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
