// The show's music as the scene and the sequencer see it: the stream on the sound device, or, for
// a program that renders offline, no device at all and readings fed frame by frame.
#pragma once

#include "timeline/music.h"
#include "timeline/music_stream.h"

class MusicReadings final : public Music {
public:
    // With onDevice false the stream is never opened or played: no sound system starts.
    MusicReadings(MusicStream& stream, bool onDevice) : stream(stream), onDevice(onDevice) {}

    void Open(const char* path, int outputType) override;
    void AddSyncPoint(unsigned pcmOffset, const char* name) override;
    void SetSyncCallback(FSOUND_STREAMCALLBACK callback) override;
    void Play() override;
    void Reopen() override;
    // False while the readings are fed.
    bool IsPlaying() override;

    // From now on the readings are these values; the stream is no longer asked.
    void Feed(float level, unsigned playPosition);

    float Level() override;
    unsigned PlayPosition() override;

private:
    MusicStream& stream;
    const bool onDevice;
    bool fed = false;
    float fedLevel = 0.0f;
    unsigned fedPlayPosition = 0;
};
