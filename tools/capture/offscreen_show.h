// The show drawn into an offscreen target in a hidden window, one frame per call, at times and
// music levels the caller chooses.
#pragma once

#include <string>
#include <vector>

#include "intro/intro_scene.h"
#include "timeline/level_source.h"
#include "tools/capture/offscreen_target.h"

// The level the scene reads, set by the capture before each frame.
class FedLevel final : public LevelSource {
public:
    void Set(float value) { level = value; }
    float Level() override { return level; }

private:
    float level = 0.0f;
};

class OffscreenShow {
public:
    // Opens the hidden 800x600 window on $DISPLAY, sets the show's GL state and the offscreen
    // target. False with a message when there is no display or no usable framebuffer.
    bool Open(std::string& error);
    // Runs the loading sequence and draws the warm-up frame the live show draws before playback,
    // which compiles the column box; the scene is entered at firstShownTime, as on the live
    // show's first frame.
    void Load(float firstShownTime);
    // Draws the frame for show time t with music level L and reads it back (rows bottom-up).
    const std::vector<unsigned char>& Render(float time, float level);
    void Close();

private:
    FedLevel fedLevel;
    IntroScene scene{fedLevel};
    OffscreenTarget target;
};
