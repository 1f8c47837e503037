// Writes a canvas as an 8-bit RGB PNG file through DevIL.
#pragma once

#include "generators/pictures/rgb_canvas.h"

#include <string>

// The canvas's top row is the picture's top row, as a viewer shows it.
bool WritePng(const RgbCanvas& canvas, const std::string& path);
