// The layer's images and error stack, shared by its loading, editing and uploading calls.
#pragma once

#include <cstdint>
#include <vector>

#include "imagelib/il.h"

namespace imagelib {

constexpr int bytesPerPixel = 4;

struct Image {
    ILuint width = 1;
    ILuint height = 1;
    ILenum origin = IL_ORIGIN_LOWER_LEFT;
    std::vector<uint8_t> pixels = {0, 0, 0, 255};  // RGBA rows in stored order
};

// The bound image, or null when none is bound.
Image* BoundImage();
void PushError(ILenum error);

}  // namespace imagelib
