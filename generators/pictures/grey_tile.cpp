// Grey tile: a bevelled square, dark at its rim and light in the middle, with fixed-seed grain, and
// light rounded caps in its corners.
#include "generators/pictures/grey_tile.h"

#include "generators/pictures/grain_noise.h"

#include <algorithm>
#include <cmath>

namespace {

const int size = greyTileSize;
const float rimLevel = 112.0f;
const float middleLevel = 206.0f;
const float bevelWidth = 14.0f;
// The bevel catches light from the upper left: those slopes are lifted, the lower right ones
// darkened.
const float slopeLight = 18.0f;
const int grainAmplitude = 7;
const std::uint32_t grainSeed = 0x67726973u;
// The show's flash takes the tile's colour at texture coordinate (0, 0), where repeat wrapping
// meets all four corners, and squares it: light caps there make the flash a bright wash. Their
// radius covers an 8 x 8 corner block, so the coarser mipmap levels down to 16 x 16 stay as light.
const float capLevel = 250.0f;
const float capRadius = 12.0f;
const float capEdge = 1.5f;
const int capGrainAmplitude = 2;

// 1 inside a corner cap, 0 outside it, with a soft edge between.
float CapShare(float fromLeft, float fromTop, float fromRight, float fromBottom)
{
    const float sideways = std::min(fromLeft, fromRight) + 0.5f;
    const float upwards = std::min(fromTop, fromBottom) + 0.5f;
    const float distance = std::hypot(sideways, upwards);
    return std::clamp((capRadius - distance) / capEdge + 0.5f, 0.0f, 1.0f);
}

}  // namespace

RgbCanvas MakeGreyTile()
{
    RgbCanvas tile(size, size, Rgb{});
    GrainNoise grain(grainSeed);
    const float last = static_cast<float>(size - 1);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const float fromLeft = static_cast<float>(x);
            const float fromTop = static_cast<float>(y);
            const float fromRight = last - fromLeft;
            const float fromBottom = last - fromTop;
            const float edgeDistance = std::min({fromLeft, fromTop, fromRight, fromBottom});
            const float rise = std::min(edgeDistance / bevelWidth, 1.0f);
            float level = rimLevel + (middleLevel - rimLevel) * std::sqrt(rise);
            if (rise < 1.0f) {
                const bool litSide = std::min(fromLeft, fromTop) <= std::min(fromRight, fromBottom);
                level += litSide ? slopeLight : -slopeLight;
            }
            const float cap = CapShare(fromLeft, fromTop, fromRight, fromBottom);
            const int grainHere = cap > 0.0f ? capGrainAmplitude : grainAmplitude;
            level += (capLevel - level) * cap;
            const int value =
                std::clamp(static_cast<int>(std::lround(level)) + grain.Next(grainHere), 0, 255);
            const auto grey = static_cast<std::uint8_t>(value);
            tile.At(x, y) = Rgb{grey, grey, grey};
        }
    }
    return tile;
}
