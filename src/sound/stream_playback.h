// One device buffer's worth of a playing stream, as the audio thread hands it out.
#pragma once

#include <cstdint>

struct FSOUND_STREAM;

// Adds the stream's next frames (at most frames) into mix, keeping its position, level and sync
// points up to date; frames the ring does not hold yet stay silent. False once the stream has
// ended, and then nothing is added.
bool PlayStreamInto(FSOUND_STREAM& stream, int32_t* mixStereo, int frames);
