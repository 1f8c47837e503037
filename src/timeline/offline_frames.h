// What a program that renders offline draws its frames from: the whole track decoded into memory
// and, from it, the readings the live show would take at each video frame.
#pragma once

#include <cstdint>

#include "sound/vorbis_reader.h"
#include "timeline/frame_inputs.h"
#include "timeline/music_level.h"

// Reads the rest of an opened track into music, exactly as the sound layer's stream decodes it.
// False when a read fails before the end, on data the decoder cannot take.
bool ReadWholeTrack(VorbisReader& reader, DecodedMusic& music);

// The time, play position and level of video frame n at fps, as the live show would read them
// at that frame's time; the music reads as not playing, since nothing plays it.
FrameInputs OfflineFrameInputs(const DecodedMusic& music, int64_t frame, int fps);
