// One piece of the show that the sequencer loads, enters and renders.
#pragma once

#include "timeline/frame_inputs.h"

class Scene {
public:
    // Draws the scene at frame.time from the frame's readings.
    virtual void Render(const FrameInputs& frame) = 0;
    virtual bool Load(const char* arg) = 0;
    // index: the sync point taken over last, -1 while there is none.
    virtual void Enter(float time, int index) = 0;

    // Cleared by the sequencer when it leaves the scene at a scene marker.
    bool entered = false;

protected:
    // Scenes are static objects, never destroyed through this interface.
    ~Scene() = default;
};
