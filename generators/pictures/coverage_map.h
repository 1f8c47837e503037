// An 8-bit coverage picture (0 empty, 255 fully covered) for rendered glyphs and the outlines grown
// from them.
#pragma once

#include <cstdint>
#include <vector>

// Half-open bounding box of the covered pixels; empty when right <= left.
struct InkBounds {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool IsEmpty() const { return right <= left || bottom <= top; }
    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
};

class CoverageMap {
public:
    CoverageMap(int width, int height);

    int Width() const { return width; }
    int Height() const { return height; }
    // Coverage at (x, y); 0 outside the map.
    int Get(int x, int y) const;
    // Raises the coverage at (x, y) to at least `value`; ignored outside the map.
    void Stamp(int x, int y, int value);
    // Adds another map shifted by (offsetX, offsetY), keeping the larger coverage per pixel.
    void Merge(const CoverageMap& other, int offsetX, int offsetY);
    // Grows the coverage by an elliptical neighbourhood with the given radii (maximum filter).
    CoverageMap Dilated(int radiusX, int radiusY) const;
    InkBounds Bounds() const;

private:
    int width;
    int height;
    std::vector<std::uint8_t> values;
};
