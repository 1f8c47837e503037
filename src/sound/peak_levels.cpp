// Peak of each channel over a block of interleaved stereo samples.
#include "sound/peak_levels.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr float fullScale = 32768.0f;

}  // namespace

void PeakLevels(const int16_t* interleavedStereo, int frames, float* left, float* right)
{
    int peakLeft = 0;
    int peakRight = 0;
    for (int frame = 0; frame < frames; ++frame) {
        peakLeft = std::max(peakLeft, std::abs(int(interleavedStereo[2 * frame])));
        peakRight = std::max(peakRight, std::abs(int(interleavedStereo[2 * frame + 1])));
    }
    *left = float(peakLeft) / fullScale;
    *right = float(peakRight) / fullScale;
}
