// The stream calls of the sound layer: open, sync points, playback, position and levels.
#include <climits>

#include "sound/device.h"
#include "sound/fsound.h"
#include "sound/sound_system.h"
#include "sound/stream.h"

namespace {

// Checks stream handles against the registry, except when asked for the position, and passes the
// work to the stream's source, sync points, meter or channel. A stream is opened, polled until
// ready and played once, with its sync points and callback set before that. Playing gives it a
// nonzero channel handle, which closes its setup and is the key for the playing and level queries.
constexpr int noChannel = -1;

// Handles count up from 1 and are not reused while the counter lasts: a stale one finds nothing.
int NextChannel(SoundSystem& system)
{
    // Wraps to 1 and so skips 0, which marks a stream that has not played; counting up from there
    // also keeps clear of -1, the failure result.
    system.lastChannel = system.lastChannel == INT_MAX ? 1 : system.lastChannel + 1;
    return system.lastChannel;
}

// Compares addresses without reading the stream, so null or a closed handle can be asked about.
bool IsOpenStream(const FSOUND_STREAM* stream)
{
    return TheSoundSystem().streams.IsOpen(stream);
}

bool HasPlayed(const FSOUND_STREAM* stream)
{
    return stream->channel != 0;
}

}  // namespace

FSOUND_STREAM* FSOUND_Stream_Open(const char* path, unsigned, int, int)
{
    return TheSoundSystem().streams.Create(path);
}

int FSOUND_Stream_GetOpenState(FSOUND_STREAM* stream)
{
    return IsOpenStream(stream) ? stream->source.OpenState() : FSOUND_OPENSTATE_FAILED;
}

const char* FSOUND_Stream_GetOpenError(FSOUND_STREAM* stream, int* systemError)
{
    *systemError = 0;
    if (!IsOpenStream(stream) || stream->source.OpenState() != FSOUND_OPENSTATE_FAILED)
        return nullptr;
    const OpenFailure& failure = stream->source.Failure();
    *systemError = failure.systemError;
    // The text belongs to the stream, so the pointer lasts no longer than the stream does.
    return failure.reason.c_str();
}

bool FSOUND_Stream_AddSyncPoint(FSOUND_STREAM* stream, unsigned pcmOffset, const char* name)
{
    if (!IsOpenStream(stream) || HasPlayed(stream))
        return false;
    stream->syncPoints.Add(pcmOffset, name);
    return true;
}

bool FSOUND_Stream_SetSyncCallback(FSOUND_STREAM* stream, FSOUND_STREAMCALLBACK callback,
                                   void* userData)
{
    if (!IsOpenStream(stream) || HasPlayed(stream))
        return false;
    stream->syncCallback = callback;
    stream->syncUserData = userData;
    return true;
}

int FSOUND_Stream_PlayEx(int channel, FSOUND_STREAM* stream, void*, bool startPaused)
{
    // The open check stands before the two that read the stream, since a closed handle must not be
    // dereferenced.
    if (channel != FSOUND_FREE || startPaused || !IsDeviceOpen() || !IsOpenStream(stream) ||
        HasPlayed(stream) || stream->source.OpenState() != FSOUND_OPENSTATE_READY)
        return noChannel;
    SoundSystem& system = TheSoundSystem();
    // Must come before Attach: from then on the audio thread may be reporting from this list.
    stream->syncPoints.PrepareForPlayback();
    if (!system.channels.Attach(stream))
        return noChannel;
    // Set once a channel is found: with all 8 taken it stays 0, and the stream still counts as not
    // played.
    stream->channel = NextChannel(system);
    return stream->channel;
}

unsigned FSOUND_Stream_GetPCMPosition(FSOUND_STREAM* stream)
{
    // No registry look-up, so that a sync callback on the audio thread may ask too.
    return stream ? stream->positionFrames.load(std::memory_order_relaxed) : 0;
}

unsigned FSOUND_Stream_GetPCMLength(FSOUND_STREAM* stream)
{
    return IsOpenStream(stream) ? stream->source.LengthFrames() : 0;
}

void FSOUND_Stream_Close(FSOUND_STREAM* stream)
{
    TheSoundSystem().streams.Destroy(stream);
}

bool FSOUND_IsPlaying(int channel)
{
    const SoundSystem& system = TheSoundSystem();
    const FSOUND_STREAM* stream = system.streams.FindOnChannel(channel);
    // A stream keeps its handle after its end, so finding it is not enough; a channel must still
    // hold it.
    return stream && system.channels.IsOn(stream);
}

bool FSOUND_GetCurrentLevels(int channel, float* left, float* right)
{
    const FSOUND_STREAM* stream = TheSoundSystem().streams.FindOnChannel(channel);
    const StereoLevel level = stream ? stream->levels.Current() : StereoLevel{};
    *left = level.left;
    *right = level.right;
    return stream != nullptr;
}
