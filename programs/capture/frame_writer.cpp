// A bounded queue of frames and the thread that empties it into the pipe.
#include "programs/capture/frame_writer.h"

#include <chrono>
#include <cstring>

const char* const gaveUpWaiting = "the reader took nothing more in time";

namespace {

// How often a wait for the queue asks whether to give up.
constexpr std::chrono::milliseconds giveUpPoll{100};

}  // namespace

FrameWriter::FrameWriter(int output, size_t frameBytes, GiveUpTest giveUp)
    : output(output), frameBytes(frameBytes), giveUp(std::move(giveUp))
{
    MakeNonBlocking(output);
    thread = std::thread(&FrameWriter::WriteQueuedFrames, this);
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
        changed.wait_for(lock, giveUpPoll);
        if (!done() && giveUp && giveUp() && failure.empty()) {
            failure = gaveUpWaiting;
            queued.clear();
            changed.notify_all();
        }
    }
}

bool FrameWriter::Queue(const unsigned char* frame, std::string& error)
{
    std::unique_lock<std::mutex> lock(mutex);
    WaitUnlessGivenUp(lock, [this] { return queued.size() < queueCapacity || !failure.empty(); });
    if (!failure.empty()) {
        error = failure;
        return false;
    }
    std::vector<unsigned char> copy;
    if (!spare.empty()) {
        copy = std::move(spare.back());
        spare.pop_back();
    }
    copy.assign(frame, frame + frameBytes);
    queued.push_back(std::move(copy));
    changed.notify_all();
    return true;
}

bool FrameWriter::Finish(std::string& error)
{
    {
        std::lock_guard<std::mutex> lock(mutex);
        finishing = true;
    }
    changed.notify_all();
    if (thread.joinable())
        thread.join();
    error = failure;
    return failure.empty();
}

void FrameWriter::WriteQueuedFrames()
{
    std::unique_lock<std::mutex> lock(mutex);
    for (;;) {
        changed.wait(lock, [this] { return !queued.empty() || finishing || !failure.empty(); });
        if (queued.empty() || !failure.empty())
            return;
        std::vector<unsigned char> frame = std::move(queued.front());
        queued.pop_front();
        lock.unlock();
        int writeError = 0;
        const PipeWriteOutcome outcome =
            WriteWhole(output, frame.data(), frame.size(), giveUp, writeError);
        lock.lock();
        if (outcome != PipeWriteOutcome::written && failure.empty()) {
            failure = outcome == PipeWriteOutcome::failed ? std::strerror(writeError)
                                                          : gaveUpWaiting;
            queued.clear();
        }
        spare.push_back(std::move(frame));
        changed.notify_all();
    }
}
