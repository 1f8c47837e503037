// Decodes an Ogg Vorbis file and measures its level the way the show reads it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "facts/show_facts.h"

namespace music {

struct DecodedLevels {
    long rate = 0;
    int channels = 0;
    int64_t frames = 0;
    int64_t fullScaleSamples = 0;  // samples at the 16-bit limits: clipping
    double meanLeft = 0.0;         // DC offset per channel, full scale 1.0
    double meanRight = 0.0;
    // Per block of 1024 frames: sqrt(left peak^2 + right peak^2), peaks as |sample| / 32768.
    std::vector<float> blockLevels;
};

// Returns false when the file cannot be opened or is not stereo.
bool MeasureLevels(const std::string& path, DecodedLevels& levels);

double BlockStartSeconds(size_t block, long rate);

}  // namespace music
