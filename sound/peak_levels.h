// The peak level of each channel of a block of stereo samples, as the sound layer reports it.
#pragma once

#include <cstdint>

// The level describes the last whole block of this many frames handed to the device, counting
// blocks from the start of playback; it is also the device's buffer size.
constexpr int levelBlockFrames = 1024;

// Largest |sample| / 32768 of each channel over frames interleaved left/right samples; 0 for none.
void PeakLevels(const int16_t* interleavedStereo, int frames, float* left, float* right);
