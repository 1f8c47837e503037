// Encodes a stereo buffer as an Ogg Vorbis file with fixed settings, so the same samples give the
// same bytes.
#pragma once

#include <string>

#include "generators/music/stereo_buffer.h"

namespace music {

// quality: libvorbis VBR quality, -0.1 .. 1.0. Returns false when the file cannot be written.
bool WriteOggVorbis(const std::string& path, const StereoBuffer& audio, float quality);

}  // namespace music
