// Writes frames to a pipe from a thread of its own, so that the caller can draw the next frames
// while the reader at the other end takes its time.
#pragma once

#include <cstddef>
#include <deque>
#include <mutex>
#include <string>
#include <vector>

#include "programs/capture/pipe_worker.h"
#include "programs/capture/pipe_write.h"

class FrameWriter {
public:
    // Writes frames of frameBytes each to the file descriptor, which it makes non-blocking and
    // does not close. Every wait, for room in the queue or in the pipe, ends once giveUp says so.
    FrameWriter(int output, size_t frameBytes, GiveUpTest giveUp = nullptr);
    // Stops after the frames already queued.
    ~FrameWriter();
    FrameWriter(const FrameWriter&) = delete;
    FrameWriter& operator=(const FrameWriter&) = delete;

    // Copies the frame into the queue, first waiting while two frames are queued. False with the
    // system's text for the failure once a write has failed or the writer gave up; later frames
    // are dropped.
    bool Queue(const unsigned char* frame, std::string& error);
    // Waits until every queued frame is written, then stops the thread. False with the system's
    // text for the first failed write, or with why the writer gave up.
    bool Finish(std::string& error);

private:
    static constexpr size_t queueCapacity = 2;

    void WriteQueuedFrames();
    // Waits on `worker.changed` until done() or until the writer gives up, which it then
    // records.
    template <typename Done>
    void WaitUnlessGivenUp(std::unique_lock<std::mutex>& lock, Done done);

    const int output;
    const size_t frameBytes;
    const GiveUpTest giveUp;
    PipeWorker worker;
    std::deque<std::vector<unsigned char>> queued;
    // Frames already written, kept for reuse so that no frame costs a fresh allocation.
    std::vector<std::vector<unsigned char>> spare;
};

// What a writer that gave up reports.
extern const char* const gaveUpWaiting;
