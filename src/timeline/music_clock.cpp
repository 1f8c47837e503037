// The clock-on-music rule and its frame-by-frame use.
#include "timeline/music_clock.h"

#include <cmath>

#include "platform/log.h"

// The clock snaps to the music only when the music moved and the gap exceeds the allowed drift;
// MusicClock detects movement by remembering the last position.
double ClockOnMusic(double clock, double musicSeconds, bool musicAdvanced)
{
    const double onMusic = musicSeconds + clockAtPlaybackStart;
    // At 10 s of music onMusic is 10.1: a clock of 10.3 becomes 10.1, while 10.12 stays.
    if (musicAdvanced && std::fabs(clock - onMusic) > allowedDriftSeconds)
        return onMusic;
    return clock;
}

double MusicClock::Next(double clock, unsigned positionFrames, bool playing)
{
    const double musicSeconds = positionFrames / double(musicFramesPerSecond);
    if (wasPlaying && !playing)
        LogMessage("Music: ended early, at %.2f s\n", musicSeconds);
    // Must be computed before lastPosition is overwritten.
    const bool advanced = playing && positionFrames > lastPosition;
    wasPlaying = playing;
    lastPosition = positionFrames;
    return ClockOnMusic(clock, musicSeconds, advanced);
}
