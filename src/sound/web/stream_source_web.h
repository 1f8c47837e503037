// The decoding side of a stream in the browser. The whole track is decoded when the stream opens
// (the page keeps it, so that opening the same file again decodes nothing) and the page's audio
// graph plays it; the ring hands playback only the frames the listener has heard, so position,
// level and sync points are those of the sound coming out of the speakers.
#pragma once

#include "sound/fsound.h"
#include "sound/frame_ring.h"
#include "sound/vorbis_reader.h"

class StreamSource {
public:
    explicit StreamSource(const char* path);
    StreamSource(const StreamSource&) = delete;
    StreamSource& operator=(const StreamSource&) = delete;
    // Stops the page's playing of the track.
    ~StreamSource();

    // Ready or failed from the start: there is nothing to wait for.
    int OpenState() const;
    // Why the open failed; meaningful once OpenState() reads failed.
    const OpenFailure& Failure() const;
    // The stream's length in frames; 0 unless ready.
    unsigned LengthFrames() const;
    // True once every frame of the stream has gone into the ring.
    bool DecodeFinished() const;
    // At its first call the page starts playing the track; then puts in the ring the frames heard
    // since and hands it to playback.
    FrameRing& Ring();

private:
    // Decodes the whole file into the page's track; false with the failure set when not one frame
    // could be decoded.
    bool DecodeIntoPage(const char* path);
    void Fail(const OpenFailure& why);

    FrameRing ring;
    int openState = FSOUND_OPENSTATE_READY;
    OpenFailure failure;
    // The page's decoded track, and this stream's playing of it; -1 while there is none.
    int track = -1;
    int voice = -1;
    unsigned lengthFrames = 0;
    unsigned trackFrames = 0;
    unsigned framesInRing = 0;
    bool started = false;
};
