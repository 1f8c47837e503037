// The music's writer thread: it writes what it is allowed to, as the reader takes it.
#include "programs/capture/audio_feeder.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <unistd.h>

#include "programs/capture/frame_writer.h"

AudioFeeder::AudioFeeder(int output, std::vector<unsigned char> bytes, GiveUpTest giveUp)
    : output(output), bytes(std::move(bytes)), giveUp(std::move(giveUp))
{
    MakeNonBlocking(output);
    worker.thread = std::thread(&AudioFeeder::Feed, this);
}

AudioFeeder::~AudioFeeder()
{
    std::string ignored;
    Finish(ignored);
}

void AudioFeeder::Allow(size_t byteCount)
{
    std::lock_guard<std::mutex> lock(worker.mutex);
    allowed = std::max(allowed, std::min(byteCount, bytes.size()));
    worker.changed.notify_all();
}

bool AudioFeeder::Finish(std::string& error)
{
    return worker.Finish(error);
}

void AudioFeeder::Feed()
{
    WriteAllowedBytes();
    close(output);
}

void AudioFeeder::WriteAllowedBytes()
{
    size_t written = 0;
    std::unique_lock<std::mutex> lock(worker.mutex);
    for (;;) {
        worker.changed.wait(lock, [&] { return allowed > written || worker.finishing; });
        if (allowed == written)
            return;
        const size_t end = allowed;
        lock.unlock();
        int writeError = 0;
        const PipeWriteOutcome outcome =
            WriteWhole(output, bytes.data() + written, end - written, giveUp, writeError);
        lock.lock();
        // A reader that closes its end has all the music it wants, as ffmpeg's -shortest does
        // when the frames end first; its exit status says whether it ended well.
        if (outcome == PipeWriteOutcome::failed && writeError == EPIPE)
            return;
        if (outcome != PipeWriteOutcome::written) {
            worker.failure = outcome == PipeWriteOutcome::failed ? std::strerror(writeError)
                                                                 : gaveUpWaiting;
            return;
        }
        written = end;
        if (written == bytes.size())
            return;
    }
}
