// The soundtrack as the sequencer drives it and the show reads it: opened, given its sync points,
// played, started again, and asked for its level and play position each frame.
#pragma once

#include "sound/fsound.h"

class Music {
public:
    virtual void Open(const char* path, int outputType) = 0;
    // name must stay valid while the music is open.
    virtual void AddSyncPoint(unsigned pcmOffset, const char* name) = 0;
    virtual void SetSyncCallback(FSOUND_STREAMCALLBACK callback) = 0;
    virtual void Play() = 0;
    // Plays again from the start once opened again; the sync points and the callback are to be
    // set again.
    virtual void Reopen() = 0;
    // True from Play until the last frame of the music has gone to the device.
    virtual bool IsPlaying() = 0;
    // The combined output level.
    virtual float Level() = 0;
    // PCM frames played since playback started.
    virtual unsigned PlayPosition() = 0;

protected:
    ~Music() = default;
};
