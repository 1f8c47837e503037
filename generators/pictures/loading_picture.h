// The loading picture: the party's name and a loading line over a light moiré, with a framed track
// where the progress bar grows.
#pragma once

#include "generators/pictures/font_face.h"
#include "generators/pictures/rgb_canvas.h"

const int loadingPictureSize = 512;

// Drawn upright as seen; an empty canvas when the texts do not fit.
RgbCanvas MakeLoadingPicture(FontFace& font);
