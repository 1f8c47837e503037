// A small in-memory RGB picture that the generators paint into, row 0 at the top as it is seen.
#pragma once

#include <cstdint>
#include <vector>

struct Rgb {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
};

bool operator==(Rgb left, Rgb right);
bool operator!=(Rgb left, Rgb right);

// Blends from `from` towards `to`; weight 0 keeps `from`, 255 gives `to`.
Rgb Mix(Rgb from, Rgb to, int weight);

class RgbCanvas {
public:
    RgbCanvas(int width, int height, Rgb fill);

    int Width() const { return width; }
    int Height() const { return height; }
    Rgb& At(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    const Rgb& At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

    // Fills the half-open rectangle [left, right) × [top, bottom), clipped to the canvas.
    void FillRect(int left, int top, int right, int bottom, Rgb colour);
    RgbCanvas FlippedVertically() const;

private:
    int width;
    int height;
    std::vector<Rgb> pixels;
};
