// Writes a canvas as an uncompressed 24-bit BMP file with bottom-up rows.
#pragma once

#include "generators/pictures/rgb_canvas.h"

#include <string>

// The canvas's top row becomes the file's last stored row, so an image viewer shows the canvas as
// it is.
bool WriteBmp(const RgbCanvas& canvas, const std::string& path);
