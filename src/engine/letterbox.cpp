// The 4:3 fit, its bars and its pixel scale, in whole pixels.
#include "engine/letterbox.h"

#include "facts/show_facts.h"

// Fits the largest 4:3 picture into a framebuffer, centres it and gives the two bars that cover
// the rest. LayOutPicture gathers picture, bars and scale. LetterboxBars repeats the fit from the
// same size, so the bars meet the picture's edges exactly.
bool operator==(const PixelRect& left, const PixelRect& right)
{
    return left.x == right.x && left.y == right.y && left.width == right.width &&
           left.height == right.height;
}

PixelRect FitFourByThree(int width, int height)
{
    if (width <= 0 || height <= 0)
        return {};
    PixelRect picture;
    // Cross-multiplied to compare the ratios without rounding: 1920x1080 gives 5760 against 4320,
    // so the height rules and the picture is 1440 wide.
    if (width * 3 >= height * 4) {
        picture.height = height;
        picture.width = height * 4 / 3;
    } else {
        picture.width = width;
        picture.height = width * 3 / 4;
    }
    // An odd remainder leaves the extra pixel to the right or bottom bar: 343 spare columns split
    // into 171 and 172.
    picture.x = (width - picture.width) / 2;
    picture.y = (height - picture.height) / 2;
    return picture;
}

std::array<PixelRect, 2> LetterboxBars(int width, int height)
{
    const PixelRect picture = FitFourByThree(width, height);
    // An exact 4:3 size falls through to top and bottom bars of zero height.
    if (picture.width < width) {
        const int right = picture.x + picture.width;
        return {PixelRect{0, 0, picture.x, height}, PixelRect{right, 0, width - right, height}};
    }
    const int top = picture.y + picture.height;
    return {PixelRect{0, 0, width, picture.y}, PixelRect{0, top, width, height - top}};
}

float PixelScale(const PixelRect& picture)
{
    return static_cast<float>(picture.height) / showHeight;
}

PictureLayout LayOutPicture(int framebufferWidth, int framebufferHeight)
{
    PictureLayout layout;
    layout.picture = FitFourByThree(framebufferWidth, framebufferHeight);
    layout.bars = LetterboxBars(framebufferWidth, framebufferHeight);
    layout.pixelScale = PixelScale(layout.picture);
    return layout;
}
