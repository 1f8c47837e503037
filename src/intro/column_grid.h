// The 80 x 80 grid of textured columns raised from the logo picture, the second layer.
#pragma once

#include <cstddef>

#include "gfx/box.h"
#include "gfx/texture.h"

// Draws every cell of the grid; the logo's RGBA pixels map one to a cell, 80 to a row, and cells
// beyond logoPixelCount are background. Every column is box, tile on each of its faces. Leaves texturing
// and alpha blending on for the captions.
void DrawColumnGrid(float t, float level, const unsigned char* logoPixels,
                    std::size_t logoPixelCount, ESDevILTexture& tile, Box& box);
