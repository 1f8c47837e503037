// Logo picture: two wide concentric rings, cut at half coverage and bevelled inside. Seen from the
// grid's grazing camera, letters and thin strokes merge into lanes of columns; rings ten cells wide
// keep their shape, and read plainly once the view pulls back at the end. They echo the moiré rings
// of the loading picture; the name is carried by the captions and the loading picture.
#include "generators/pictures/logo_picture.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

const int size = logoPictureSize;
const float centre = 0.5f * static_cast<float>(size);
struct Ring {
    float inner;
    float outer;
};
const Ring rings[] = {{10.0f, 20.0f}, {28.0f, 38.0f}};
// Coverage is taken from a 4 x 4 grid of samples per pixel, and a pixel belongs to the emblem when
// at least half of them fall on a ring.
const int samplesPerSide = 4;
// Chamfer steps of a distance field: 3 along an axis, 4 along a diagonal.
const int straightStep = 3;
const int diagonalStep = 4;
const int bevelDepth = 3 * straightStep;
const int edgeLevel = 96;
const int bevelRise = 120;
// The far rows are seen most flatly, so they are drawn a little brighter.
const int farLift = 39;

bool OnARing(float x, float y)
{
    const float distance = std::hypot(x - centre, y - centre);
    return std::any_of(std::begin(rings), std::end(rings), [distance](const Ring& ring) {
        return distance >= ring.inner && distance <= ring.outer;
    });
}

bool PixelOnEmblem(int x, int y)
{
    int covered = 0;
    for (int sy = 0; sy < samplesPerSide; ++sy) {
        for (int sx = 0; sx < samplesPerSide; ++sx) {
            const float px =
                static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) / samplesPerSide;
            const float py =
                static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) / samplesPerSide;
            covered += OnARing(px, py) ? 1 : 0;
        }
    }
    return 2 * covered >= samplesPerSide * samplesPerSide;
}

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

RgbCanvas MakeLogoPicture()
{
    std::vector<bool> inside(static_cast<std::size_t>(size * size));
    int top = size;
    int bottom = 0;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const bool on = PixelOnEmblem(x, y);
            inside[static_cast<std::size_t>(y * size + x)] = on;
            if (on) {
                top = std::min(top, y);
                bottom = std::max(bottom, y + 1);
            }
        }
    }
    const std::vector<int> distance = InsideDistances(inside);

    RgbCanvas logo(size, size, Rgb{});
    const int height = bottom - top;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const std::size_t index = static_cast<std::size_t>(y * size + x);
            if (!inside[index]) {
                continue;
            }
            const int depth = std::min(distance[index], bevelDepth);
            const int lift = height > 1 ? farLift * (bottom - 1 - y) / (height - 1) : 0;
            const int level = std::clamp(edgeLevel + bevelRise * depth / bevelDepth + lift, 1, 255);
            const auto grey = static_cast<std::uint8_t>(level);
            logo.At(x, y) = Rgb{grey, grey, grey};
        }
    }
    return logo;
}
