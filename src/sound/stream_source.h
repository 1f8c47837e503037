// The decoding side of a stream: a worker thread that opens the file and keeps a ring filled ahead.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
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
    // Stops the worker: its reads of the file fail from now on, so that even an open still
    // under way gives up. Waits for it at most workerStopLimit; a worker held up longer (a file
    // system that does not answer) is left to end by itself.
    ~StreamSource();

    static constexpr std::chrono::milliseconds workerStopLimit{500};

    int OpenState() const;
    // Why the open failed; meaningful once OpenState() reads failed.
    const OpenFailure& Failure() const;
    // The stream's length in frames; 0 until ready.
    unsigned LengthFrames() const;
    // True once every frame of the stream has gone into the ring.
    bool DecodeFinished() const;
    FrameRing& Ring();

private:
    // Everything the worker touches, kept alive by the worker too, so that a worker left behind
    // by the destructor never touches freed memory.
    struct Shared {
        explicit Shared(const char* path);

        std::string path;
        FrameRing ring;
        OpenFailure failure;  // written by the worker before it publishes the failed state
        std::atomic<int> openState{FSOUND_OPENSTATE_OPENING};
        std::atomic<unsigned> lengthFrames{0};
        std::atomic<bool> decodeFinished{false};
        std::atomic<bool> stopRequested{false};
        std::mutex mutex;
        std::condition_variable workerEnded;
        bool workerDone = false;  // under mutex
    };

    static void Work(const std::shared_ptr<Shared>& shared);
    static void Decode(Shared& shared);
    static void FailOpen(Shared& shared, const OpenFailure& why);

    std::shared_ptr<Shared> shared;
    std::thread worker;  // last, so that it starts once everything it uses exists
};
