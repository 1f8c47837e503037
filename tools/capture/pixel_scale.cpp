// The picture's height against the show's window height.
#include "tools/capture/pixel_scale.h"

namespace {

constexpr int showWindowHeight = 600;

}  // namespace

float PixelScale(const PixelRect& picture)
{
    return static_cast<float>(picture.height) / showWindowHeight;
}
