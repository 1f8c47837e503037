// The worker thread behind a stream: it decodes ahead of playback and never touches the device.
#include "sound/stream_source.h"

namespace {

// About 0.37 s at 44.1 kHz: the worker, resting 5 ms at a time, keeps far ahead of the device.
constexpr size_t ringCapacityFrames = 16384;
// How long the worker rests when the ring is full; the ring holds far more than that.
constexpr std::chrono::milliseconds fullRingWait{5};

}  // namespace

StreamSource::Shared::Shared(const char* path) : path(path ? path : ""), ring(ringCapacityFrames) {}

StreamSource::StreamSource(const char* path)
    : shared(std::make_shared<Shared>(path)), worker(&StreamSource::Work, shared)
{
}

StreamSource::~StreamSource()
{
    shared->stopRequested.store(true, std::memory_order_relaxed);
    std::unique_lock<std::mutex> lock(shared->mutex);
    const bool ended =
        shared->workerEnded.wait_for(lock, workerStopLimit, [this] { return shared->workerDone; });
    lock.unlock();
    if (ended)
        worker.join();
    else
        worker.detach();
}

int StreamSource::OpenState() const
{
    return shared->openState.load(std::memory_order_acquire);
}

unsigned StreamSource::LengthFrames() const
{
    return OpenState() == FSOUND_OPENSTATE_READY
               ? shared->lengthFrames.load(std::memory_order_relaxed)
               : 0;
}

bool StreamSource::DecodeFinished() const
{
    return shared->decodeFinished.load(std::memory_order_acquire);
}

const OpenFailure& StreamSource::Failure() const
{
    return shared->failure;
}

FrameRing& StreamSource::Ring()
{
    return shared->ring;
}

void StreamSource::Work(const std::shared_ptr<Shared>& shared)
{
    Decode(*shared);
    std::lock_guard<std::mutex> lock(shared->mutex);
    shared->workerDone = true;
    shared->workerEnded.notify_all();
}

void StreamSource::Decode(Shared& shared)
{
    VorbisReader reader;
    if (!reader.Open(shared.path.c_str(), &shared.stopRequested)) {
        FailOpen(shared, reader.Failure());
        return;
    }
    shared.lengthFrames.store(reader.LengthFrames(), std::memory_order_relaxed);

    int16_t frames[VorbisReader::maxReadFrames * 2];
    bool ready = false;
    bool anyDecoded = false;
    while (!shared.stopRequested.load(std::memory_order_relaxed)) {
        if (shared.ring.FreeFrames() < size_t(VorbisReader::maxReadFrames)) {
            // The first fill is the first data; the stream is ready once it is in.
            if (!ready)
                shared.openState.store(FSOUND_OPENSTATE_READY, std::memory_order_release);
            ready = true;
            std::this_thread::sleep_for(fullRingWait);
            continue;
        }
        // A decoding error after the first data ends the stream there.
        const int count = reader.Read(frames);
        if (count < 0 && !anyDecoded) {
            FailOpen(shared, OpenFailure{"cannot be decoded"});
            return;
        }
        if (count <= 0)
            break;
        shared.ring.Push(frames, size_t(count));
        anyDecoded = true;
    }
    shared.decodeFinished.store(true, std::memory_order_release);
    shared.openState.store(FSOUND_OPENSTATE_READY, std::memory_order_release);
}

void StreamSource::FailOpen(Shared& shared, const OpenFailure& why)
{
    shared.failure = why;
    shared.openState.store(FSOUND_OPENSTATE_FAILED, std::memory_order_release);
}
