// Which caption a frame shows, where it sways to, and the level that decides its passes.
#pragma once

// The caption slot for time t: whole seconds times 0.15789473, truncated. Just below 3/19, the
// factor moves the changes at 19, 38, 57 and 76 s one second later.
int CaptionIndex(float t);

// The caption's centre where it stands in front of the eye: at rest its lower edge lies on the
// view's centre line, and it sways sideways and up with the level.
struct CaptionOffset {
    float x, y;
};
CaptionOffset CaptionOffsetAt(float t, float level);
