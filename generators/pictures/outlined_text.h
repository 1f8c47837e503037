// Paints laid-out lines of text over a canvas, each filled with a vertical gradient inside a dark
// outline.
#pragma once

#include "generators/pictures/rgb_canvas.h"
#include "generators/pictures/text_block.h"

#include <vector>

struct OutlineStyle {
    Rgb colour;
    int radiusX = 0;
    int radiusY = 0;
    // A hard edge leaves every pixel outside the outline untouched, so a key colour around it stays
    // exact.
    bool hardEdge = false;
};

// Colour at the top and at the bottom of a line's ink.
struct LineFill {
    Rgb top;
    Rgb bottom;
};

// Paints `lines[i]` with `fills[i]`; both vectors have the same length.
void PaintOutlinedLines(RgbCanvas& canvas, const std::vector<PlacedLine>& lines,
                        const std::vector<LineFill>& fills, const OutlineStyle& outline);
