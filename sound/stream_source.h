// The decoding side of a stream: a worker thread that opens the file and keeps a ring filled ahead.
#pragma once

#include <atomic>
#include <string>
#include <thread>

#include "sound/fsound.h"
#include "sound/frame_ring.h"
#include "sound/vorbis_reader.h"

class StreamSource {
public:
    // Starts the worker at once; it opens the file, fills the ring, then reports ready.
    explicit StreamSource(const char* path);
    StreamSource(const StreamSource&) = delete;
    StreamSource& operator=(const StreamSource&) = delete;
    // Stops the worker and waits for it (it may still be opening the file).
    ~StreamSource();

    int OpenState() const;
    // Why the open failed; meaningful once OpenState() reads failed.
    const OpenFailure& Failure() const;
    // The stream's length in frames; 0 until ready.
    unsigned LengthFrames() const;
    // True once every frame of the stream has gone into the ring.
    bool DecodeFinished() const;
    FrameRing& Ring();

private:
    void Decode();
    void FailOpen(const OpenFailure& why);

    std::string path;
    FrameRing ring;
    OpenFailure failure;  // written by the worker before it publishes the failed state
    std::atomic<int> openState{FSOUND_OPENSTATE_OPENING};
    std::atomic<unsigned> lengthFrames{0};
    std::atomic<bool> decodeFinished{false};
    std::atomic<bool> stopRequested{false};
    std::thread worker;  // last, so that it starts once everything it uses exists
};
