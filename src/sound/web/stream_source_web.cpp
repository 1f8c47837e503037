// The stream's decoding in the browser, done on the page's thread as playback needs it.
#include "sound/web/stream_source_web.h"

namespace {

// About 0.37 s at 44.1 kHz, as on the desktop: a few device blocks ahead.
constexpr size_t ringCapacityFrames = 16384;

}  // namespace

StreamSource::StreamSource(const char* path) : ring(ringCapacityFrames)
{
    // As on the desktop, the stream is ready once its first fill is in: a file that fails at
    // its first decoding fails to open.
    if (reader.Open(path ? path : ""))
        Ring();
    else
        Fail(reader.Failure());
}

int StreamSource::OpenState() const
{
    return openState;
}

const OpenFailure& StreamSource::Failure() const
{
    return failure;
}

unsigned StreamSource::LengthFrames() const
{
    return openState == FSOUND_OPENSTATE_READY ? reader.LengthFrames() : 0;
}

bool StreamSource::DecodeFinished() const
{
    return decodeFinished;
}

FrameRing& StreamSource::Ring()
{
    int16_t frames[VorbisReader::maxReadFrames * 2];
    while (openState == FSOUND_OPENSTATE_READY && !decodeFinished &&
           ring.FreeFrames() >= size_t(VorbisReader::maxReadFrames)) {
        // A decoding error after the first data ends the stream there.
        const int count = reader.Read(frames);
        if (count < 0 && !anyDecoded) {
            Fail(OpenFailure{"cannot be decoded"});
            break;
        }
        if (count <= 0) {
            decodeFinished = true;
            break;
        }
        ring.Push(frames, size_t(count));
        anyDecoded = true;
    }
    return ring;
}

void StreamSource::Fail(const OpenFailure& why)
{
    failure = why;
    openState = FSOUND_OPENSTATE_FAILED;
    decodeFinished = true;
}
