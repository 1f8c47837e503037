// Halving an 8-bit RGBA image for the next mipmap level, as GLU averages it.
#pragma once

#include <vector>

namespace fixedgl {

inline constexpr int rgbaBytes = 4;

bool IsPowerOfTwo(int side);
// The next level's side: half, and never less than 1.
int HalvedSide(int side);
// Each texel of the next level is the rounded mean of the 2 x 2 texels it covers, or of the
// 2 x 1 it covers once one side is down to 1 (the truncated mean there, as GLU takes it).
std::vector<unsigned char> HalveRgbaImage(const std::vector<unsigned char>& pixels, int width,
                                          int height);

}  // namespace fixedgl
