// The show's clock kept on its music. The clock runs from the wall clock, while the level and the
// sync points come from the music's play position; when the two drift apart (the process was
// stopped, the audio device fell behind) the clock is taken back to the music.
#pragma once

#include "facts/show_facts.h"

// The clock's reading when playback begins: by show time t, t - 0.1 s of music has played.
constexpr double clockAtPlaybackStart = 0.1;
// Drift below this is the device's buffering and is left alone.
constexpr double allowedDriftSeconds = 0.05;

// The time a frame should run at: the music's time plus 0.1 s when the music has advanced
// since the last frame and the clock is more than the allowed drift away from that; the clock
// as read otherwise, so stalled or ended music leaves the clock to run on by itself.
double ClockOnMusic(double clock, double musicSeconds, bool musicAdvanced);

// Applies that rule frame after frame, and notes in the log, once, that the music ended while
// the show still runs (a short, truncated or partly undecodable file).
class MusicClock {
public:
    // The time this frame runs at, from the clock as read, the music's play position in frames
    // and whether it still plays.
    double Next(double clock, unsigned positionFrames, bool playing);

private:
    unsigned lastPosition = 0;
    bool wasPlaying = false;
};
