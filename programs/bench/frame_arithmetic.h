// The numbers of one frame computed without any GL call, so that their cost can be timed alone.
#pragma once

#include <cstddef>

// Runs every per-point, per-cell and caption function of a frame at t and level; returns a sum
// of the results so that the work cannot be optimised away.
double FrameArithmetic(float t, float level, const unsigned char* logoPixels,
                       std::size_t logoPixelCount);
