// How much larger than in the show's own window the capture draws its picture.
#pragma once

#include "app/letterbox.h"

// The factor by which anything measured in pixels grows for a picture of this size, so that it
// looks as it does in the show's 800x600 window, only sharper: exactly 1 at 800x600.
float PixelScale(const PixelRect& picture);
