// The arithmetic of a frame's three layers in their own order, with the GL calls left out.
#include "programs/bench/frame_arithmetic.h"

#include "intro/caption_math.h"
#include "intro/column_grid_math.h"
#include "intro/frame_math.h"
#include "intro/point_field_math.h"

// Computes a frame's numbers in three passes: the points, the logo grid, then the caption. Values
// shared by a row or by the whole frame are worked out once outside the inner loops, and each
// result is added to one sum. For the timing to mean anything, the calls must stay in step with
// what the drawing code computes.
double FrameArithmetic(float t, float level, const unsigned char* logoPixels,
                       std::size_t logoPixelCount)
{
    double sum = 0.0;
    for (int row = 0; row < pointRowCount; ++row) {
        const float rowPhase = PointRowPhase(row, t);
        for (int column = 0; column < pointColumnCount; ++column)
            sum += PointGrey(rowPhase, row, column, t, level);
    }

    const GridOrbit orbit = GridOrbitAt(t, level);
    sum += orbit.x + orbit.z;
    const double bobFactor = GridBobFactor(t);
    for (int row = 0; row < gridSize; ++row) {
        const float rowPhase = GridRowPhase(row);
        for (int column = 0; column < gridSize; ++column) {
            const unsigned char red = LogoRed(logoPixels, logoPixelCount, row, column);
            // One wave value feeds both the cell's colour and its height, so it is computed once
            // per cell.
            const float wave = CellWave(rowPhase, row, column, t);
            const CellColour colour = CellColourAt(t, red, column, wave);
            sum += CellBob(row, column, bobFactor) + CellHeight(red, wave, level) + colour.grey +
                   colour.alpha;
        }
    }

    // From finaleStartTime on, that moment included, no caption is computed, so such frames cost
    // slightly less.
    if (t < finaleStartTime) {
        const CaptionOffset offset = CaptionOffsetAt(t, level);
        sum += CaptionIndex(t) + offset.x + offset.y;
    }
    return sum;
}
