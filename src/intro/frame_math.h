// The numbers a whole frame shares: the show's end, the camera's pull-back and the level rule.
#pragma once

#include "facts/show_facts.h"
// At this time the captions end and the camera starts to recede from the scene.
constexpr float finaleStartTime = 95.0f;

// The level a frame is drawn with: a combined level above 1.0 counts as the nearly silent 0.1.
float FrameLevel(float streamLevel);

// The camera's z translation once the pull-back runs: 10 units farther for every second past the finale start.
float PullBackDepth(float t);
