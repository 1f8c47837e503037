// The RGB canvas: pixel access, blending, rectangles and the vertical flip.
#include "generators/pictures/rgb_canvas.h"

#include <algorithm>

// Pixels sit row after row in one vector, which rectangle fills reach through At and the flip
// copies a whole row at a time. Blending works per channel in integers.
bool operator==(Rgb left, Rgb right)
{
    return left.r == right.r && left.g == right.g && left.b == right.b;
}

bool operator!=(Rgb left, Rgb right)
{
    return !(left == right);
}

namespace {

std::uint8_t MixChannel(int from, int to, int weight)
{
    // Adding 127 rounds to the nearest value: 10 towards 20 at weight 128 gives 3957 / 255 = 15.
    return static_cast<std::uint8_t>((from * (255 - weight) + to * weight + 127) / 255);
}

}  // namespace

Rgb Mix(Rgb from, Rgb to, int weight)
{
    // Weights outside 0 to 255 would push a channel out of range and wrap in the cast.
    weight = std::clamp(weight, 0, 255);
    return {MixChannel(from.r, to.r, weight), MixChannel(from.g, to.g, weight),
            MixChannel(from.b, to.b, weight)};
}

RgbCanvas::RgbCanvas(int width, int height, Rgb fill)
    : width(width), height(height), pixels(static_cast<std::size_t>(width) * height, fill)
{
}

void RgbCanvas::FillRect(int left, int top, int right, int bottom, Rgb colour)
{
    // An inverted or fully outside rectangle paints nothing.
    for (int y = std::max(top, 0); y < std::min(bottom, height); ++y) {
        for (int x = std::max(left, 0); x < std::min(right, width); ++x) {
            At(x, y) = colour;
        }
    }
}

RgbCanvas RgbCanvas::FlippedVertically() const
{
    RgbCanvas flipped(width, height, Rgb{});
    for (int y = 0; y < height; ++y) {
        std::copy_n(&At(0, y), width, &flipped.At(0, height - 1 - y));
    }
    return flipped;
}
