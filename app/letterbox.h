// Where the show's 4:3 picture goes on a screen of another shape: centred, as large as fits.
#pragma once

#include <array>

struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

bool operator==(const PixelRect& left, const PixelRect& right);

// The largest 4:3 rectangle inside a width x height framebuffer, centred (GL's lower-left origin).
PixelRect FitFourByThree(int width, int height);

// The uncovered strips either side of the picture (left and right, or bottom and top); both
// are empty when the picture fills the framebuffer.
std::array<PixelRect, 2> LetterboxBars(int width, int height);
