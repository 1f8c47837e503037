// The column grid: a tilted plane of boxes circling before the viewer, tall where the logo is.
#include "intro/column_grid.h"

#include <GL/glew.h>

#include "intro/column_grid_math.h"

namespace {

constexpr float cellSpacing = 2.0f;
// The column box is made columnBoxSide (0.8 units) wide and deep; scaled by this, each column
// stands 1.44 units square in its 2-unit cell. Its height follows the cell.
constexpr float columnWidthScale = 1.8f;

}  // namespace

void DrawColumnGrid(float t, float level, const unsigned char* logoPixels,
                    std::size_t logoPixelCount, ESDevILTexture& tile, Box& box)
{
    glPushMatrix();
    glTranslatef(80.0f, -6.0f, 0.0f);
    glRotatef(30.0f, 1.0f, 0.0f, 0.0f);
    glEnable(GL_TEXTURE_2D);
    tile.Bind();
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_BLEND);

    glPushMatrix();
    const GridOrbit orbit = GridOrbitAt(t, level);
    glTranslatef(orbit.x, orbit.y, orbit.z);
    glTranslatef(-100.0f, -10.0f, 0.0f);
    const double bobFactor = GridBobFactor(t);

    // Far rows first and no depth test: every column blends over those drawn before it.
    for (int row = 0; row < gridSize; ++row) {
        const float rowPhase = GridRowPhase(row);
        for (int column = 0; column < gridSize; ++column) {
            const unsigned char red = LogoRed(logoPixels, logoPixelCount, row, column);
            glPushMatrix();
            glTranslatef(cellSpacing * column, 0.0f, cellSpacing * row);
            glTranslatef(0.0f, CellBob(row, column, bobFactor), 0.0f);
            const float wave = CellWave(rowPhase, row, column, t);
            glScalef(columnWidthScale, CellHeight(red, wave, level), columnWidthScale);
            const CellColour colour = CellColourAt(t, red, column, wave);
            glColor4f(colour.grey, colour.grey, colour.grey, colour.alpha);
            // The box was compiled in the warm-up frame; the time passed here changes nothing.
            box.Draw(t);
            glPopMatrix();
        }
    }

    glPopMatrix();
    glPopMatrix();
}
