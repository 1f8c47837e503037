// Times frames of the show at one time and level, drawn in several ways.
#pragma once

#include "engine/show.h"

struct FrameCosts {
    // A whole frame as the show draws and shows it, waiting for the driver to finish.
    double shownMs;
    // The same frame into a 1 x 1 scissor, not shown: issuing the calls, with almost no pixel work.
    double issuedMs;
    // The frame recorded into a display list: our code issuing its calls, which GL only stores.
    double recordedMs;
    // The frame's arithmetic alone, without GL calls.
    double arithmeticMs;
};

// Draws the show's frame at time t with the music level held at `level`: a few untimed frames
// first, then each way `frames` times. Needs the show's resources loaded and its box compiled.
FrameCosts TimeFrames(Show& show, float t, float level, int frames);
