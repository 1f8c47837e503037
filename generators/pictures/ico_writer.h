// Writes a square canvas as a Windows icon file holding it at the sizes Windows asks for.
#pragma once

#include "generators/pictures/rgb_canvas.h"

#include <string>

// The canvas's top row is the picture's top row; it is shrunk by averaging to each size it
// exceeds (16, 24, 32, 48, 64 and 256 pixels), each stored as an opaque 32-bit bitmap.
bool WriteIco(const RgbCanvas& canvas, const std::string& path);
