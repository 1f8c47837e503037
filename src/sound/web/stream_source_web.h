// The decoding side of a stream in the browser, where the page has one thread: the file is opened
// and first filled at once (once the page has it), and the ring is topped up each time playback
// takes from it.
#pragma once

#include "sound/fsound.h"
#include "sound/frame_ring.h"
#include "sound/vorbis_reader.h"

class StreamSource {
public:
    explicit StreamSource(const char* path);
    StreamSource(const StreamSource&) = delete;
    StreamSource& operator=(const StreamSource&) = delete;

    // Ready or failed from the start: there is nothing to wait for.
    int OpenState() const;
    // Why the open failed; meaningful once OpenState() reads failed.
    const OpenFailure& Failure() const;
    // The stream's length in frames; 0 unless ready.
    unsigned LengthFrames() const;
    // True once every frame of the stream has gone into the ring.
    bool DecodeFinished() const;
    // Decodes until the ring is full or the stream has ended, then hands it to playback.
    FrameRing& Ring();

private:
    void Fail(const OpenFailure& why);

    VorbisReader reader;
    FrameRing ring;
    int openState = FSOUND_OPENSTATE_READY;
    OpenFailure failure;
    bool decodeFinished = false;
    bool anyDecoded = false;
};
