// Logo picture: the name rendered tall (the grid is seen steeply foreshortened), cut at half
// coverage and bevelled inside.
#include "tools/pictures/logo_picture.h"

#include "tools/pictures/text_block.h"

#include <algorithm>
#include <vector>

namespace {

const int size = logoPictureSize;
const int coverageThreshold = 128;
// The far rows stay on screen longest while the grid circles, so the letters sit in the upper part
// of the map.
const TextBox letterBox{1, 6, size - 1, 58};
const float letterStretch = 2.4f;
// Chamfer steps of a distance field: 3 along an axis, 4 along a diagonal.
const int straightStep = 3;
const int diagonalStep = 4;
const int bevelDepth = 3 * straightStep;
const int edgeLevel = 96;
const int bevelRise = 120;
const int topLift = 39;

// Distance (in chamfer steps) from each letter pixel to the nearest pixel outside the letters.
std::vector<int> InsideDistances(const std::vector<bool>& inside)
{
    const int far = size * size * diagonalStep;
    std::vector<int> distance(inside.size());
    for (std::size_t index = 0; index < inside.size(); ++index) {
        distance[index] = inside[index] ? far : 0;
    }
    auto relax = [&](int x, int y, int dx, int dy, int step) {
        const int nx = x + dx;
        const int ny = y + dy;
        const int neighbour = (nx < 0 || ny < 0 || nx >= size || ny >= size)
            ? 0
            : distance[static_cast<std::size_t>(ny * size + nx)];
        int& here = distance[static_cast<std::size_t>(y * size + x)];
        here = std::min(here, neighbour + step);
    };
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            relax(x, y, -1, 0, straightStep);
            relax(x, y, 0, -1, straightStep);
            relax(x, y, -1, -1, diagonalStep);
            relax(x, y, 1, -1, diagonalStep);
        }
    }
    for (int y = size - 1; y >= 0; --y) {
        for (int x = size - 1; x >= 0; --x) {
            relax(x, y, 1, 0, straightStep);
            relax(x, y, 0, 1, straightStep);
            relax(x, y, 1, 1, diagonalStep);
            relax(x, y, -1, 1, diagonalStep);
        }
    }
    return distance;
}

}  // namespace

RgbCanvas MakeLogoPicture(FontFace& font)
{
    TextBlockStyle style;
    style.stretch = letterStretch;
    style.largestEmWidth = size;
    const std::vector<PlacedLine> placed =
        LayOutCentredLines(font, {"zizidi"}, letterBox, size, size, style);
    if (placed.empty()) {
        return RgbCanvas(0, 0, Rgb{});
    }
    const CoverageMap& coverage = placed.front().coverage;
    const InkBounds ink = placed.front().ink;

    std::vector<bool> inside(static_cast<std::size_t>(size * size));
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            inside[static_cast<std::size_t>(y * size + x)] =
                coverage.Get(x, y) >= coverageThreshold;
        }
    }
    const std::vector<int> distance = InsideDistances(inside);

    RgbCanvas logo(size, size, Rgb{});
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const std::size_t index = static_cast<std::size_t>(y * size + x);
            if (!inside[index]) {
                continue;
            }
            const int depth = std::min(distance[index], bevelDepth);
            const int lift =
                ink.Height() > 1 ? topLift * (ink.bottom - 1 - y) / (ink.Height() - 1) : 0;
            const int level = std::clamp(edgeLevel + bevelRise * depth / bevelDepth + lift, 1, 255);
            const auto grey = static_cast<std::uint8_t>(level);
            logo.At(x, y) = Rgb{grey, grey, grey};
        }
    }
    return logo;
}
