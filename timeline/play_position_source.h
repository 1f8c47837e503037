// The stream's play position as the sequencer polls it: the stream in the show, a test's own value.
#pragma once

class PlayPositionSource {
public:
    // PCM frames played since playback started.
    virtual unsigned PlayPosition() = 0;

protected:
    ~PlayPositionSource() = default;
};
