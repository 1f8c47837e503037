// The coverage map: stamping, merging, elliptical dilation and ink bounds.
#include "generators/pictures/coverage_map.h"

#include <algorithm>
#include <cstddef>
#include <set>

CoverageMap::CoverageMap(int width, int height)
    : width(width), height(height), values(static_cast<std::size_t>(width) * height, 0)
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

namespace {

// The maximum over [x - halfWidth, x + halfWidth] of every row, 0 beyond the row's ends, in a
// constant number of steps per pixel whatever the width (van Herk and Gil-Werman): each window
// spans at most two blocks of its own length, so it is the larger of a block's suffix maximum
// and the next block's prefix maximum.
std::vector<std::uint8_t> RowMaxima(const std::vector<std::uint8_t>& values, int width, int height,
                                    int halfWidth)
{
    const int window = 2 * halfWidth + 1;
    const int padded = width + 2 * halfWidth;
    std::vector<std::uint8_t> maxima(values.size());
    std::vector<std::uint8_t> row(static_cast<std::size_t>(padded));
    std::vector<std::uint8_t> prefix(row.size());
    std::vector<std::uint8_t> suffix(row.size());
    for (int y = 0; y < height; ++y) {
        const auto rowStart = values.begin() + static_cast<std::ptrdiff_t>(y) * width;
        std::fill(row.begin(), row.end(), 0);
        std::copy(rowStart, rowStart + width, row.begin() + halfWidth);
        for (int x = 0; x < padded; ++x) {
            prefix[x] = x % window == 0 ? row[x] : std::max(prefix[x - 1], row[x]);
        }
        for (int x = padded - 1; x >= 0; --x) {
            suffix[x] = x == padded - 1 || (x + 1) % window == 0 ? row[x]
                                                                 : std::max(suffix[x + 1], row[x]);
        }
        std::uint8_t* out = maxima.data() + static_cast<std::size_t>(y) * width;
        for (int x = 0; x < width; ++x) {
            out[x] = std::max(suffix[x], prefix[x + window - 1]);
        }
    }
    return maxima;
}

}  // namespace

CoverageMap CoverageMap::Dilated(int radiusX, int radiusY) const
{
    // The ellipse is taken as one horizontal half-width per row offset.
    std::vector<int> halfWidths;
    for (int dy = -radiusY; dy <= radiusY; ++dy) {
        const float row = radiusY == 0 ? 0.0f
                                       : static_cast<float>(dy) / static_cast<float>(radiusY);
        const float span = 1.0f - row * row;
        int halfWidth = 0;
        while (halfWidth < radiusX && static_cast<float>((halfWidth + 1) * (halfWidth + 1)) <=
                                          span * radiusX * radiusX + 0.5f) {
            ++halfWidth;
        }
        halfWidths.push_back(halfWidth);
    }
    // Each row offset takes the row maxima of its half-width, so the work grows with the radii,
    // not with the ellipse's area: the large captions of a 4K capture have radii of 20 and more.
    // One half-width's maxima at a time, for every row offset that has it.
    CoverageMap grown(width, height);
    std::set<int> distinctHalfWidths(halfWidths.begin(), halfWidths.end());
    for (int halfWidth : distinctHalfWidths) {
        const std::vector<std::uint8_t> maxima = RowMaxima(values, width, height, halfWidth);
        for (int dy = -radiusY; dy <= radiusY; ++dy) {
            if (halfWidths[static_cast<std::size_t>(dy + radiusY)] != halfWidth) {
                continue;
            }
            for (int y = std::max(0, -dy); y < std::min(height, height - dy); ++y) {
                const std::uint8_t* from = maxima.data() + static_cast<std::size_t>(y + dy) * width;
                std::uint8_t* to = grown.values.data() + static_cast<std::size_t>(y) * width;
                for (int x = 0; x < width; ++x) {
                    to[x] = std::max(to[x], from[x]);
                }
            }
        }
    }
    return grown;
}

InkBounds CoverageMap::Bounds() const
{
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
