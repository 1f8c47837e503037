// Reads the whole soundtrack into memory for offline rendering.
#pragma once

#include <string>

#include "tools/capture/music_level.h"

// Decodes the file exactly as the sound layer's stream does: 44100 Hz mono or stereo Ogg Vorbis
// into 16-bit stereo, mono doubled. False with a message when the file is missing, of another
// kind or damaged.
bool DecodeMusic(const char* path, DecodedMusic& music, std::string& error);
