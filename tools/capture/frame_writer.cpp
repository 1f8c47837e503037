// A bounded queue of frames and the thread that empties it into the pipe.
#include "tools/capture/frame_writer.h"

#include <cerrno>
#include <cstring>
#include <unistd.h>

// Hands frames from the calling thread to a writer thread that pushes them into the file
// descriptor. Queue copies a frame in, WriteQueuedFrames takes the oldest out, and the emptied
// buffers go back through spare. One mutex guards the queue, the spares and the flags, and one
// condition variable wakes either side. The thread starts in this initialiser list, so its member
// has to stay declared last, after everything it uses.
FrameWriter::FrameWriter(int output, size_t frameBytes)
    : output(output), frameBytes(frameBytes), thread(&FrameWriter::WriteQueuedFrames, this)
{
}

FrameWriter::~FrameWriter()
{
    std::string ignored;
    Finish(ignored);
}

bool FrameWriter::Queue(const unsigned char* frame, std::string& error)
{
    std::unique_lock<std::mutex> lock(mutex);
    changed.wait(lock, [this] { return queued.size() < queueCapacity || !failure.empty(); });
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
    // The destructor calls Finish again after an explicit call, and joining twice would throw.
    if (thread.joinable())
        thread.join();
    error = failure;
    return failure.empty();
}

void FrameWriter::WriteQueuedFrames()
{
    std::unique_lock<std::mutex> lock(mutex);
    for (;;) {
        changed.wait(lock, [this] { return !queued.empty() || finishing; });
        if (queued.empty())
            return;
        std::vector<unsigned char> frame = std::move(queued.front());
        queued.pop_front();
        // Unlocked during the slow write, so the caller can fill both places while a third frame
        // is being written.
        lock.unlock();
        const bool written = WriteAll(frame);
        // Saved before locking, which may change errno.
        const int writeError = errno;
        lock.lock();
        if (!written && failure.empty()) {
            failure = std::strerror(writeError);
            queued.clear();
        }
        spare.push_back(std::move(frame));
        changed.notify_all();
    }
}

bool FrameWriter::WriteAll(const std::vector<unsigned char>& frame)
{
    size_t written = 0;
    while (written < frame.size()) {
        const ssize_t count = write(output, frame.data() + written, frame.size() - written);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            return false;
        written += static_cast<size_t>(count);
    }
    return true;
}
