// The streams opened through the sound layer, kept for the calling thread.
#pragma once

struct FSOUND_STREAM;

FSOUND_STREAM* CreateStream(const char* path);
// False for null and for handles already closed.
bool IsOpenStream(const FSOUND_STREAM* stream);
// The stream that was given this channel handle at playback, or null.
FSOUND_STREAM* FindStreamOnChannel(int channel);
// Takes the stream off its channel, stops its worker and frees it.
void DestroyStream(FSOUND_STREAM* stream);
void DestroyAllStreams();
