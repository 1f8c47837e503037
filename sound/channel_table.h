// The streams the device plays, shared with the audio thread through atomics only.
#pragma once

#include <cstdint>

struct FSOUND_STREAM;

constexpr int channelCount = 8;

// Calling thread: the stream starts with the next device buffer. False when every channel is taken.
bool AttachToChannel(FSOUND_STREAM* stream);
// Calling thread: returns once the audio thread has let go of the stream. Not from a sync callback.
void DetachFromChannel(FSOUND_STREAM* stream);
// Any thread: whether the stream is still on a channel; the audio thread takes it off at its end.
bool IsOnChannel(const FSOUND_STREAM* stream);
// Calling thread, once the device is closed: empties every channel.
void ClearChannels();

// Audio thread: fills a device buffer with the playing streams, silence where there are none.
void MixChannels(int16_t* interleavedStereo, int frames);
