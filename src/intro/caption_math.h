// Which caption a frame shows, where it sways to, and the level that decides its passes.
#pragma once

// Captions are drawn only before this time.
constexpr float captionEndTime = 95.0f;
// Above this level the frame flashes and the caption shows as a silhouette; below it, in colour.

// The caption slot for time t: whole seconds times 0.15789473, truncated. Just below 3/19, the
// factor moves the changes at 19, 38, 57 and 76 s one second later.
int CaptionIndex(float t);

// The caption's centre 2 units in front of the eye: it sways sideways and up with the level.
struct CaptionOffset {
    float x, y;
};
CaptionOffset CaptionOffsetAt(float t, float level);
