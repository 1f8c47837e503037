// The stream's calls passed on while it has a device; silence without one.
#include "timeline/music_readings.h"

// Each call goes to the stream when onDevice is set; otherwise commands do nothing and queries
// answer false or zero, so callers need no check of their own.
void MusicReadings::Open(const char* path, int outputType)
{
    if (onDevice)
        stream.Open(path, outputType);
}

void MusicReadings::AddSyncPoint(unsigned pcmOffset, const char* name)
{
    if (onDevice)
        stream.AddSyncPoint(pcmOffset, name);
}

void MusicReadings::SetSyncCallback(FSOUND_STREAMCALLBACK callback)
{
    if (onDevice)
        stream.SetSyncCallback(callback);
}

void MusicReadings::Play()
{
    if (onDevice)
        stream.Play();
}

void MusicReadings::Reopen()
{
    if (onDevice)
        stream.Reopen();
}

bool MusicReadings::IsPlaying()
{
    return onDevice && stream.IsPlaying();
}

float MusicReadings::Level()
{
    return onDevice ? stream.Level() : 0.0f;
}

unsigned MusicReadings::PlayPosition()
{
    // A position fixed at 0 never counts as an advance in MusicClock, so the clock runs on
    // uncorrected.
    return onDevice ? stream.PlayPosition() : 0u;
}
