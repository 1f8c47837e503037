// Writes frames to a pipe from a thread of its own, so that the caller can draw the next frames
// while the reader at the other end takes its time.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class FrameWriter {
public:
    // Writes frames of frameBytes each to the file descriptor, which it does not close.
    FrameWriter(int output, size_t frameBytes);
    // Stops after the frames already queued.
    ~FrameWriter();
    FrameWriter(const FrameWriter&) = delete;
    FrameWriter& operator=(const FrameWriter&) = delete;

    // Copies the frame into the queue, first waiting while two frames are queued. False with the
    // system's text for the failure once a write has failed; later frames are dropped.
    bool Queue(const unsigned char* frame, std::string& error);
    // Waits until every queued frame is written, then stops the thread. False with the system's
    // text for the first failed write.
    bool Finish(std::string& error);

private:
    static constexpr size_t queueCapacity = 2;

    void WriteQueuedFrames();
    bool WriteAll(const std::vector<unsigned char>& frame);

    const int output;
    const size_t frameBytes;
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<std::vector<unsigned char>> queued;
    // Frames already written, kept for reuse so that no frame costs a fresh allocation.
    std::vector<std::vector<unsigned char>> spare;
    bool finishing = false;
    std::string failure;
    std::thread thread;
};
