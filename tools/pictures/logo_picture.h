// The logo map of the column grid: "zizidi" in heavy letters, one pixel per column, red 0 outside
// the letters.
#pragma once

#include "tools/pictures/font_face.h"
#include "tools/pictures/rgb_canvas.h"

const int logoPictureSize = 80;

// Drawn upright as seen: row 0 is the grid's far edge, column 0 its left side. Empty when the name
// does not fit.
RgbCanvas MakeLogoPicture(FontFace& font);
