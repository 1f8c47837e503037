// The worker thread behind a stream: it decodes ahead of playback and never touches the device.
#include "sound/stream_source.h"

#include <chrono>

namespace {

// About 0.37 s at 44.1 kHz: the worker, resting 5 ms at a time, keeps far ahead of the device.
constexpr size_t ringCapacityFrames = 16384;
// How long the worker rests when the ring is full; the ring holds far more than that.
constexpr std::chrono::milliseconds fullRingWait{5};

}  // namespace

StreamSource::StreamSource(const char* path)
    : path(path ? path : ""), ring(ringCapacityFrames), worker(&StreamSource::Decode, this)
{
}

StreamSource::~StreamSource()
{
    stopRequested.store(true, std::memory_order_relaxed);
    worker.join();
}

int StreamSource::OpenState() const
{
    return openState.load(std::memory_order_acquire);
}

unsigned StreamSource::LengthFrames() const
{
    return OpenState() == FSOUND_OPENSTATE_READY ? lengthFrames.load(std::memory_order_relaxed) : 0;
}

bool StreamSource::DecodeFinished() const
{
    return decodeFinished.load(std::memory_order_acquire);
}

const OpenFailure& StreamSource::Failure() const
{
    return failure;
}

FrameRing& StreamSource::Ring()
{
    return ring;
}

void StreamSource::Decode()
{
    VorbisReader reader;
    if (!reader.Open(path.c_str())) {
        FailOpen(reader.Failure());
        return;
    }
    lengthFrames.store(reader.LengthFrames(), std::memory_order_relaxed);

    int16_t frames[VorbisReader::maxReadFrames * 2];
    bool ready = false;
    bool anyDecoded = false;
    while (!stopRequested.load(std::memory_order_relaxed)) {
        if (ring.FreeFrames() < size_t(VorbisReader::maxReadFrames)) {
            // The first fill is the first data; the stream is ready once it is in.
            if (!ready)
                openState.store(FSOUND_OPENSTATE_READY, std::memory_order_release);
            ready = true;
            std::this_thread::sleep_for(fullRingWait);
            continue;
        }
        // A decoding error after the first data ends the stream there.
        const int count = reader.Read(frames);
        if (count < 0 && !anyDecoded) {
            FailOpen(OpenFailure{"cannot be decoded"});
            return;
        }
        if (count <= 0)
            break;
        ring.Push(frames, size_t(count));
        anyDecoded = true;
    }
    decodeFinished.store(true, std::memory_order_release);
    openState.store(FSOUND_OPENSTATE_READY, std::memory_order_release);
}

void StreamSource::FailOpen(const OpenFailure& why)
{
    failure = why;
    openState.store(FSOUND_OPENSTATE_FAILED, std::memory_order_release);
}
