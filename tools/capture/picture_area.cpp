// The 4:3 picture fitted into a frame, and its size against the show's window.
#include "tools/capture/picture_area.h"

#include <cstdint>

namespace {

// a x b / c rounded to the nearest whole number, in 64 bits so large frames cannot overflow.
int ScaledRounded(int a, int b, int c)
{
    return static_cast<int>((int64_t{a} * b * 2 + c) / (int64_t{c} * 2));
}

}  // namespace

PictureArea CentredPicture(int frameWidth, int frameHeight)
{
    PictureArea picture;
    // Wider than 4:3: bars left and right; otherwise bars above and below, if any.
    if (int64_t{frameWidth} * showHeight > int64_t{frameHeight} * showWidth) {
        picture.height = frameHeight;
        picture.width = ScaledRounded(frameHeight, showWidth, showHeight);
    } else {
        picture.width = frameWidth;
        picture.height = ScaledRounded(frameWidth, showHeight, showWidth);
    }
    picture.x = (frameWidth - picture.width) / 2;
    picture.y = (frameHeight - picture.height) / 2;
    return picture;
}

float PixelScale(const PictureArea& picture)
{
    return static_cast<float>(picture.height) / showHeight;
}
