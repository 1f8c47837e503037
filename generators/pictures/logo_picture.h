// The logo map of the column grid: a bold emblem of two concentric rings, one pixel per column, red
// 0 outside the rings.
#pragma once

#include "generators/pictures/rgb_canvas.h"

const int logoPictureSize = 80;

// Drawn upright as seen: row 0 is the grid's far edge, column 0 its left side.
RgbCanvas MakeLogoPicture();
