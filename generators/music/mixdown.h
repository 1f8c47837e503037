// Turns the arranged stems into one stereo mix, ready for mastering.
#pragma once

#include "generators/music/arrangement.h"
#include "generators/music/stereo_buffer.h"

namespace music {

StereoBuffer MixStems(Stems& stems);

}  // namespace music
