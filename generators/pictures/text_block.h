// Lays out a few short lines of text, centred in a box, at the largest size that fits it.
#pragma once

#include "generators/pictures/coverage_map.h"
#include "generators/pictures/font_face.h"

#include <string>
#include <vector>

// Half-open rectangle of a canvas: [left, right) × [top, bottom).
struct TextBox {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

// One laid-out line: its coverage over the whole canvas and where its ink lies.
struct PlacedLine {
    CoverageMap coverage;
    InkBounds ink;
};

struct TextBlockStyle {
    // Em height over em width: above 1 where the picture is squashed vertically on screen.
    float stretch = 1.0f;
    // Baseline-to-baseline distance in em heights.
    float linePitch = 1.0f;
    int largestEmWidth = 64;
};

// The largest em width, from style.largestEmWidth down, at which the lines' ink fits the box; 0
// when none does.
int FittingEmWidth(FontFace& font, const std::vector<std::string>& lines, const TextBox& box,
                   const TextBlockStyle& style);

// Returns one placed line per text line on a canvas of the given size; empty when nothing fits.
std::vector<PlacedLine> LayOutCentredLines(FontFace& font, const std::vector<std::string>& lines,
                                           const TextBox& box, int canvasWidth, int canvasHeight,
                                           const TextBlockStyle& style);
