// Reads an uploaded texture back from GL, to see what the drawing code will sample.
#pragma once

#include <vector>

#include "tests/gfx/picture_files.h"

struct TextureImage {
    int width = 0;
    int height = 0;
    std::vector<Rgba> pixels;  // level 0, row t = 0 first
};

// Binds the texture and reads its full-size level; leaves it bound.
TextureImage ReadTexture(unsigned int texId);
