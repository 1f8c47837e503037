// Turns the arranged stems into one stereo mix, ready for mastering.
#pragma once

#include "tools/music/arrangement.h"
#include "tools/music/stereo_buffer.h"

namespace music {

StereoBuffer MixStems(Stems& stems);

}  // namespace music
