// A bounded queue of frames and the thread that empties it into the pipe.
#include "programs/capture/frame_writer.h"

#include <chrono>
#include <cstring>

// Queue copies each frame into queued; the thread moves it out, writes it with the mutex released
// and returns its buffer through spare. Both sides share worker.mutex, worker.changed and
// worker.failure. The first failure recorded stays: it empties the queue, ends the thread and
// makes later Queue calls return false.
const char* const gaveUpWaiting = "the reader took nothing more in time";

namespace {

// How often a wait for the queue asks whether to give up.
constexpr std::chrono::milliseconds giveUpPoll{100};

}  // namespace

FrameWriter::FrameWriter(int output, size_t frameBytes, GiveUpTest giveUp)
    : output(output), frameBytes(frameBytes), giveUp(std::move(giveUp))
{
    MakeNonBlocking(output);
    // Started in the body because queued and spare are declared after worker, and the thread needs
    // them constructed.
    worker.thread = std::thread(&FrameWriter::WriteQueuedFrames, this);
}

FrameWriter::~FrameWriter()
{
    std::string ignored;
    Finish(ignored);
}

template <typename Done>
void FrameWriter::WaitUnlessGivenUp(std::unique_lock<std::mutex>& lock, Done done)
{
    while (!done()) {
        worker.changed.wait_for(lock, giveUpPoll);
        // done() is asked again because the wait released the lock, and room may have appeared
        // meanwhile.
        if (!done() && giveUp && giveUp() && worker.failure.empty()) {
            worker.failure = gaveUpWaiting;
            queued.clear();
            worker.changed.notify_all();
        }
    }
}

bool FrameWriter::Queue(const unsigned char* frame, std::string& error)
{
    std::unique_lock<std::mutex> lock(worker.mutex);
    WaitUnlessGivenUp(lock,
                      [this] { return queued.size() < queueCapacity || !worker.failure.empty(); });
    if (!worker.failure.empty()) {
        error = worker.failure;
        return false;
    }
    std::vector<unsigned char> copy;
    if (!spare.empty()) {
        copy = std::move(spare.back());
        spare.pop_back();
    }
    // A reused buffer already has room for frameBytes, so this only copies.
    copy.assign(frame, frame + frameBytes);
    queued.push_back(std::move(copy));
    worker.changed.notify_all();
    return true;
}

bool FrameWriter::Finish(std::string& error)
{
    return worker.Finish(error);
}

void FrameWriter::WriteQueuedFrames()
{
    std::unique_lock<std::mutex> lock(worker.mutex);
    for (;;) {
        worker.changed.wait(lock, [this] {
            return !queued.empty() || worker.finishing || !worker.failure.empty();
        });
        // When finishing, the thread still writes what is queued and leaves once the queue is
        // empty; a failure ends it at once.
        if (queued.empty() || !worker.failure.empty())
            return;
        std::vector<unsigned char> frame = std::move(queued.front());
        queued.pop_front();
        // The frame has left the queue, so two more can be queued while this one is written.
        lock.unlock();
        int writeError = 0;
        const PipeWriteOutcome outcome =
            WriteWhole(output, frame.data(), frame.size(), giveUp, writeError);
        lock.lock();
        // Queue may have recorded giving up while the lock was released; that reason is kept.
        if (outcome != PipeWriteOutcome::written && worker.failure.empty()) {
            worker.failure = outcome == PipeWriteOutcome::failed ? std::strerror(writeError)
                                                                 : gaveUpWaiting;
            queued.clear();
        }
        spare.push_back(std::move(frame));
        worker.changed.notify_all();
    }
}
