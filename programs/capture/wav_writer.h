// Writes a stretch of the decoded music as a 16-bit stereo 44100 Hz WAV file.
#pragma once

#include <cstdint>
#include <string>

#include "timeline/music_level.h"

// Writes frameCount sample frames starting at firstFrame; frames past the track's end are
// silence, so the file always lasts exactly as long as the video it belongs to. The file is
// written whole or not at all.
bool WriteWav(const std::string& path, const DecodedMusic& music, int64_t firstFrame,
              int64_t frameCount, std::string& error);
