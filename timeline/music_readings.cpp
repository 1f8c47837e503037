// The stream's calls passed on while it has a device, and the switch to fed readings.
#include "timeline/music_readings.h"

void MusicReadings::Open(const char* path, int outputType)
{
    // Without a device the call is dropped, so the sequencer can run the same steps offline.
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
    // The order matters: once fed, or without a device, the stream is not asked at all.
    return !fed && onDevice && stream.IsPlaying();
}

void MusicReadings::Feed(float level, unsigned playPosition)
{
    // Nothing clears this flag, so the first call switches the readings for good.
    fed = true;
    fedLevel = level;
    fedPlayPosition = playPosition;
}

float MusicReadings::Level()
{
    if (fed)
        return fedLevel;
    // Without a device, and until the first Feed, the music reads as silent.
    return onDevice ? stream.Level() : 0.0f;
}

unsigned MusicReadings::PlayPosition()
{
    if (fed)
        return fedPlayPosition;
    return onDevice ? stream.PlayPosition() : 0u;
}
