// GLU's 2 x 2 box filter for 8-bit RGBA mipmap levels.
#include "fixedgl/mipmap_math.h"

#include <cstddef>

namespace fixedgl {

// Subtracting 1 flips the lowest set bit and those below it, so the AND is zero only when a single
// bit was set: 8 & 7 is 0, but 6 & 5 is 4. Zero and negative sides are refused first.
bool IsPowerOfTwo(int side)
{
    return side > 0 && (side & (side - 1)) == 0;
}

int HalvedSide(int side)
{
    return side > 1 ? side / 2 : 1;
}

// Expects tightly packed rows and at least one side above 1, since a 1 x 1 image has no second
// texel to average. An odd side loses its last row or column: width 5 gives 2, read from columns 0
// to 3.
std::vector<unsigned char> HalveRgbaImage(const std::vector<unsigned char>& pixels, int width,
                                          int height)
{
    const int halfWidth = HalvedSide(width), halfHeight = HalvedSide(height);
    std::vector<unsigned char> half(std::size_t(halfWidth) * halfHeight * rgbaBytes);
    auto at = [&](int x, int y, int channel) {
        return unsigned{pixels[(std::size_t(y) * width + x) * rgbaBytes + channel]};
    };
    for (int y = 0; y < halfHeight; ++y)
        for (int x = 0; x < halfWidth; ++x)
            for (int channel = 0; channel < rgbaBytes; ++channel) {
                unsigned value;
                // Adding 2 before dividing by 4 rounds to nearest: 1, 2, 2, 2 gives 9 / 4 = 2. The
                // pairs below truncate, so 1 and 2 give 1.
                if (width > 1 && height > 1)
                    value =
                        (at(2 * x, 2 * y, channel) + at(2 * x + 1, 2 * y, channel) +
                         at(2 * x, 2 * y + 1, channel) + at(2 * x + 1, 2 * y + 1, channel) + 2) /
                        4;
                else if (width > 1)
                    value = (at(2 * x, y, channel) + at(2 * x + 1, y, channel)) / 2;
                else
                    value = (at(x, 2 * y, channel) + at(x, 2 * y + 1, channel)) / 2;
                half[(std::size_t(y) * halfWidth + x) * rgbaBytes + channel] =
                    static_cast<unsigned char>(value);
            }
    return half;
}

}  // namespace fixedgl
