// The show's soundtrack: opens the music file as a stream, carries its sync points, plays it and
// reports its level and play position.
#pragma once

#include "sound/fsound.h"
#include "timeline/music.h"

class MusicStream : public Music {
public:
    // Starts the sound system and waits until the stream is open; a sound system that cannot
    // start, a file that cannot be played and an open that takes over 10 s end the process, with
    // the reason on the line after the error. A stop request ends the wait early, leaving the
    // stream unready. Does nothing once playing.
    void Open(const char* path, int outputType) override;
    void AddSyncPoint(unsigned pcmOffset, const char* name) override;
    void SetSyncCallback(FSOUND_STREAMCALLBACK callback) override;
    void Play() override;
    // Closes the stream and opens its file afresh; a file that cannot be opened ends the process.
    void Reopen() override;
    // Stops playback and shuts the sound system down, which frees the stream; the stream then
    // reads silent and not playing.
    void Close();

    float Level() override;
    unsigned PlayPosition() override;
    bool IsPlaying() override;

    FSOUND_STREAM* stream = nullptr;
    bool playing = false;
    int channel = 0;

private:
    void WaitUntilOpen();

    const char* path = nullptr;
};
