// The show's soundtrack: opens the music file as a stream, carries its sync points, plays it and
// reports its level and play position.
#pragma once

#include "sound/fsound.h"
#include "timeline/level_source.h"
#include "timeline/play_position_source.h"

class MusicStream : public LevelSource, public PlayPositionSource {
public:
    // Starts the sound system and waits until the stream is open; a sound system that cannot
    // start, a file that cannot be played and an open that takes over 10 s end the process, with
    // the reason on the line after the error. A stop request ends the wait early, leaving the
    // stream unready. Does nothing once playing.
    void Open(const char* path, int outputType);
    // name must stay valid for the life of the process.
    void AddSyncPoint(unsigned pcmOffset, const char* name);
    void SetSyncCallback(FSOUND_STREAMCALLBACK callback);
    void Play();
    // Closes the stream and opens its file afresh, to play again from the start; the sync points
    // and the callback are to be set again. A file that cannot be opened ends the process.
    void Reopen();

    float Level() override;
    unsigned PlayPosition() override;
    // True from Play until the last frame of the music has gone to the device.
    bool IsPlaying();

    FSOUND_STREAM* stream = nullptr;
    bool playing = false;
    int channel = 0;

private:
    void WaitUntilOpen();

    const char* path = nullptr;
};
