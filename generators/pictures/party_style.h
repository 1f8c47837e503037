// The party's colours and the placement arithmetic shared by the pictures drawn as quads on the 4:3
// screen.
#pragma once

#include "facts/show_facts.h"
#include "generators/pictures/rgb_canvas.h"

#include <cmath>

namespace partyStyle {

const Rgb navy{18, 20, 66};
const Rgb hotOrange{255, 122, 0};
const Rgb cyan{0, 214, 255};
const Rgb sunYellow{255, 222, 0};
const Rgb white{255, 255, 255};
const Rgb cream{246, 240, 226};
const Rgb lilac{196, 178, 232};
const Rgb captionKey{keyRed, keyGreen, keyBlue};

// Square pictures are shown 4:3 on screen, so letters are drawn 4/3 taller to read with normal
// proportions.
const float screenStretch = 1.3333334f;

// Lighter at the top of a letter, the full colour at its foot.
const int gradientLightening = 110;

// The show places things on a picture by fractions of its size, heights measured up from its
// bottom.
inline int RowFromBottom(int pictureSize, float fraction)
{
    return static_cast<int>(std::lround(static_cast<float>(pictureSize) * (1.0f - fraction)));
}

inline int ColumnFromLeft(int pictureSize, float fraction)
{
    return static_cast<int>(std::lround(static_cast<float>(pictureSize) * fraction));
}

}  // namespace partyStyle
