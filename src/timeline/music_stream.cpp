// The soundtrack's calls into the sound layer, in the order the layer expects them.
#include "timeline/music_stream.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <thread>

#include "facts/show_facts.h"
#include "platform/log.h"
#include "platform/stop_signals.h"

namespace {

// Drives one music stream through the FSOUND layer: sets up the device, opens the file without
// blocking, polls until it is ready, then passes on sync points, playback and queries. Open and
// Reopen both finish in WaitUntilOpen, where a failed or overlong open ends the program through
// FailToPlay. Play stores the channel that Level and IsPlaying ask about, so it comes after a
// successful open.
constexpr int openWaitMilliseconds = 80;
constexpr unsigned streamMode = FSOUND_LOOP_OFF | FSOUND_MPEGACCURATE | FSOUND_NONBLOCKING;

// The fatal end for music that cannot be played: the error of the failing system call, and
// the reason on the next line unless the file simply is not there.
[[noreturn]] void FailToPlay(const char* path, int systemError, const char* reason)
{
    // Stays empty when there is no reason to give, and FatalError then receives a null detail.
    char detail[512] = {};
    if (reason && *reason)
        std::snprintf(detail, sizeof detail, "Music: cannot play %s: %s\n", path, reason);
    FatalError(FatalCause{systemError, *detail ? detail : nullptr}, "Cant find %s!", path);
}

}  // namespace

void MusicStream::Open(const char* path, int outputType)
{
    if (playing)
        return;

    // These settings decide how the device is opened, so they come before FSOUND_Init.
    FSOUND_SetMaxHardwareChannels(4);
    FSOUND_SetMinHardwareChannels(2);
    FSOUND_SetMixer(FSOUND_MIXER_QUALITY_MMXP5);
    FSOUND_SetOutput(outputType);
    FSOUND_SetBufferSize(80);
    if (!FSOUND_Init(musicFramesPerSecond, 2, FSOUND_INIT_GLOBALFOCUS)) {
        char detail[512] = {};
        std::snprintf(detail, sizeof detail, "Sound device: %s\n", FSOUND_GetInitError());
        FatalError(FatalCause{0, detail}, "FMOD: Init Error!");
    }
    LogMessage("FMOD: Using %s\n", FSOUND_GetDriverName(FSOUND_GetDriver()));

    // Only the pointer is kept, so the caller's string must stay valid for a later Reopen.
    this->path = path;
    stream = FSOUND_Stream_Open(path, streamMode, 0, 0);
    FSOUND_SetPanSeperation(1.0f);
    FSOUND_SetSFXMasterVolume(255);
    WaitUntilOpen();
}

void MusicStream::Reopen()
{
    FSOUND_Stream_Close(stream);
    // IsPlaying reads false from here until Play is called again.
    playing = false;
    stream = FSOUND_Stream_Open(path, streamMode, 0, 0);
    WaitUntilOpen();
}

void MusicStream::WaitUntilOpen()
{
    // The wait loop polls again before its first sleep, so a stream ready by then logs nothing.
    int state = FSOUND_Stream_GetOpenState(stream);
    if (state == FSOUND_OPENSTATE_OPENING) {
        const std::chrono::milliseconds wait(openWaitMilliseconds);
        const auto deadline = std::chrono::steady_clock::now() + musicOpenTimeLimit;
        while ((state = FSOUND_Stream_GetOpenState(stream)) == FSOUND_OPENSTATE_OPENING) {
            // A requested stop returns with the stream still opening, so a return alone does not
            // prove it is ready.
            if (StopRequested())
                return;
            // With 50 ms left, an 80 ms sleep would pass the deadline, so the wait fails now
            // instead of overrunning.
            if (std::chrono::steady_clock::now() + wait > deadline) {
                char reason[64] = {};
                std::snprintf(reason, sizeof reason, "timed out after %d s",
                              int(musicOpenTimeLimit.count()));
                FailToPlay(path, 0, reason);
            }
            std::this_thread::sleep_for(wait);
            LogMessage("FMOD: Stream is openning... waiting %dms\n", openWaitMilliseconds);
        }
    }
    // Covers a failure seen at the first poll as well as one that ended the loop.
    if (state == FSOUND_OPENSTATE_FAILED) {
        int systemError = 0;
        const char* reason = FSOUND_Stream_GetOpenError(stream, &systemError);
        FailToPlay(path, systemError, reason);
    }
}

void MusicStream::Close()
{
    // This shuts down the whole sound layer, streams included, so the fields are reset to refer to
    // nothing.
    FSOUND_Close();
    stream = nullptr;
    playing = false;
    channel = 0;
}

void MusicStream::AddSyncPoint(unsigned pcmOffset, const char* name)
{
    FSOUND_Stream_AddSyncPoint(stream, pcmOffset, name);
}

void MusicStream::SetSyncCallback(FSOUND_STREAMCALLBACK callback)
{
    FSOUND_Stream_SetSyncCallback(stream, callback, nullptr);
}

void MusicStream::Play()
{
    LogMessage("FMOD: Unpausing...\n");
    channel = FSOUND_Stream_PlayEx(FSOUND_FREE, stream, nullptr, false);
    FSOUND_SetPan(FSOUND_ALL, FSOUND_STEREOPAN);
    playing = true;
}

float MusicStream::Level()
{
    float left = 0.0f;
    float right = 0.0f;
    FSOUND_GetCurrentLevels(channel, &left, &right);
    // Peaks of 0.6 and 0.8 give 1.0; two full channels give about 1.41, so the level can exceed 1.
    return std::sqrt(left * left + right * right);
}

bool MusicStream::IsPlaying()
{
    // The flag is tested first because after Close or Reopen the channel no longer stands for this
    // stream's playback.
    return playing && FSOUND_IsPlaying(channel);
}

unsigned MusicStream::PlayPosition()
{
    return FSOUND_Stream_GetPCMPosition(stream);
}
