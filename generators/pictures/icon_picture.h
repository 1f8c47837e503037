// The desktop icon: a bold "z" over the loading picture's moiré, in the party's colours.
#pragma once

#include "generators/pictures/font_face.h"
#include "generators/pictures/rgb_canvas.h"

const int iconPictureSize = 256;

// Drawn upright as seen; an empty canvas when the letter does not fit.
RgbCanvas MakeIconPicture(FontFace& font);
