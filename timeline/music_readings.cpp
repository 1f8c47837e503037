// The switch between the stream's readings and fed ones.
#include "timeline/music_readings.h"

void MusicReadings::Feed(float level, unsigned playPosition)
{
    fed = true;
    fedLevel = level;
    fedPlayPosition = playPosition;
}

float MusicReadings::Level()
{
    return fed ? fedLevel : stream.Level();
}

unsigned MusicReadings::PlayPosition()
{
    return fed ? fedPlayPosition : stream.PlayPosition();
}
