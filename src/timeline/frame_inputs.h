// What one frame is drawn from, read once at the top of the frame and passed down as it is: the
// clock, the sync-point takeover and the scene all see the same reading.
#pragma once

struct FrameInputs {
    // The frame's time in seconds of show time.
    float time = 0.0f;
    // PCM frames of music played by then.
    unsigned playPosition = 0;
    // The music's combined output level.
    float level = 0.0f;
    // Whether the music still plays on the sound device; false where nothing plays it.
    bool musicPlaying = false;
};
