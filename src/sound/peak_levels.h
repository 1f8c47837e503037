// The peak level of each channel of a block of stereo samples, as the sound layer reports it.
#pragma once

#include <cstdint>

#include "facts/show_facts.h"

// Largest |sample| / 32768 of each channel over frames interleaved left/right samples; 0 for none.
void PeakLevels(const int16_t* interleavedStereo, int frames, float* left, float* right);
