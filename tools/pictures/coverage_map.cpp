// The coverage map: stamping, merging, elliptical dilation and ink bounds.
#include "tools/pictures/coverage_map.h"

#include <algorithm>

// Holds one byte of coverage per pixel, row by row, and combines pictures by taking the larger
// value, never a sum, so stamping the same ink twice changes nothing. Get and Stamp check the
// edges, which lets Merge and Dilated reach past the map without checks of their own. Dilated and
// Bounds leave the map as it is: the first returns a grown copy, the second a box around every
// non-zero pixel.
CoverageMap::CoverageMap(int width, int height)
    : width(width)
    , height(height)
    , values(static_cast<std::size_t>(width) * height, 0)
{
}

int CoverageMap::Get(int x, int y) const
{
    if (x < 0 || y < 0 || x >= width || y >= height) {
        return 0;
    }
    return values[static_cast<std::size_t>(y) * width + x];
}

void CoverageMap::Stamp(int x, int y, int value)
{
    if (x < 0 || y < 0 || x >= width || y >= height) {
        return;
    }
    std::uint8_t& cell = values[static_cast<std::size_t>(y) * width + x];
    cell = static_cast<std::uint8_t>(std::max<int>(cell, std::clamp(value, 0, 255)));
}

void CoverageMap::Merge(const CoverageMap& other, int offsetX, int offsetY)
{
    for (int y = 0; y < other.height; ++y) {
        for (int x = 0; x < other.width; ++x) {
            const int value = other.Get(x, y);
            if (value > 0) {
                Stamp(x + offsetX, y + offsetY, value);
            }
        }
    }
}

CoverageMap CoverageMap::Dilated(int radiusX, int radiusY) const
{
    // The ellipse is taken as one horizontal half-width per row offset.
    std::vector<int> halfWidths;
    // With radii 5 and 7, the row at dy = 5 has span 0.49, so the limit is about 12.7 and the
    // half-width 3; the rows at dy = 7 and -7 shrink to a single pixel.
    for (int dy = -radiusY; dy <= radiusY; ++dy) {
        const float row =
            radiusY == 0 ? 0.0f : static_cast<float>(dy) / static_cast<float>(radiusY);
        const float span = 1.0f - row * row;
        int halfWidth = 0;
        while (halfWidth < radiusX &&
               static_cast<float>((halfWidth + 1) * (halfWidth + 1)) <=
                   span * radiusX * radiusX + 0.5f) {
            ++halfWidth;
        }
        halfWidths.push_back(halfWidth);
    }
    // Growth goes into a separate map of the same size; writing in place would let grown pixels
    // grow again, and whatever passes the edge is lost.
    CoverageMap grown(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            int best = 0;
            for (int dy = -radiusY; dy <= radiusY && best < 255; ++dy) {
                const int halfWidth = halfWidths[static_cast<std::size_t>(dy + radiusY)];
                for (int dx = -halfWidth; dx <= halfWidth; ++dx) {
                    best = std::max(best, Get(x + dx, y + dy));
                }
            }
            grown.values[static_cast<std::size_t>(y) * width + x] = static_cast<std::uint8_t>(best);
        }
    }
    return grown;
}

InkBounds CoverageMap::Bounds() const
{
    // The box starts inside out, so a map without ink still has right at 0 and is caught below.
    InkBounds bounds{width, height, 0, 0};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (Get(x, y) > 0) {
                bounds.left = std::min(bounds.left, x);
                bounds.top = std::min(bounds.top, y);
                bounds.right = std::max(bounds.right, x + 1);
                bounds.bottom = std::max(bounds.bottom, y + 1);
            }
        }
    }
    if (bounds.right <= bounds.left) {
        return InkBounds{};
    }
    return bounds;
}
