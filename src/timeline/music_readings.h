// The show's music as the sequencer and the show see it: the stream on the sound device, or, for
// a program that renders offline and makes each frame's readings itself, no music at all.
#pragma once

#include "timeline/music.h"
#include "timeline/music_stream.h"

class MusicReadings final : public Music {
public:
    // With onDevice false the stream is never opened or played: no sound system starts, and the
    // music reads silent, at its start and not playing.
    MusicReadings(MusicStream& stream, bool onDevice) : stream(stream), onDevice(onDevice) {}

    void Open(const char* path, int outputType) override;
    void AddSyncPoint(unsigned pcmOffset, const char* name) override;
    void SetSyncCallback(FSOUND_STREAMCALLBACK callback) override;
    void Play() override;
    void Reopen() override;
    bool IsPlaying() override;
    float Level() override;
    unsigned PlayPosition() override;

private:
    MusicStream& stream;
    const bool onDevice;
};
