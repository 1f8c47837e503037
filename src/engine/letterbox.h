// Where the show's 4:3 picture goes in a framebuffer of any size: centred, as large as fits, in
// the framebuffer's real pixels, and how much larger than in the show's 800x600 window it is.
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

// The factor by which anything the show sizes in pixels (the backdrop's points) grows for a
// picture of this size, so that it looks as in the show's 800x600 window, only sharper: the
// picture's height over 600, exactly 1 at 600.
float PixelScale(const PixelRect& picture);

// The whole fit for one framebuffer: the picture (the viewport), the bars and the pixel scale.
// Only the framebuffer counts, not the window's size in screen coordinates nor the desktop's
// scale, so a scaled desktop gets the picture drawn in its real pixels. An empty framebuffer (a
// minimised window) gives an empty picture and a scale of 0, which must not reach GL.
struct PictureLayout {
    PixelRect picture;
    std::array<PixelRect, 2> bars;
    float pixelScale = 0.0f;
};
PictureLayout LayOutPicture(int framebufferWidth, int framebufferHeight);
