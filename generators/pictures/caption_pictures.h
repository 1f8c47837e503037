// The invitation's caption pictures: outlined text on the magenta key colour that the show cuts
// away.
#pragma once

#include "generators/pictures/font_face.h"
#include "generators/pictures/rgb_canvas.h"

#include <string>
#include <vector>

const int captionPictureSize = 512;

// The sixteen captions in file order; the show plays the first fifteen and only loads the last.
const std::vector<std::vector<std::string>>& CaptionTexts();

// Caption `index` (0-based) drawn upright as seen, `scale` times the shipped picture's side with
// every length scaled alike (letters, outline, margins); an empty canvas when its text does not
// fit.
RgbCanvas MakeCaptionPicture(FontFace& font, std::size_t index, int scale = 1);

// Pixels that are not exactly the key colour but lie within a few steps of it, which the keying
// would miss.
int CountNearKeyPixels(const RgbCanvas& canvas);
