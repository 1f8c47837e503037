// The show drawn into an offscreen target in a hidden window through the show's own start-up and
// frame pass, one frame per call, at times, music levels and play positions the caller chooses.
#pragma once

#include <string>
#include <vector>

#include "tools/capture/offscreen_target.h"

class OffscreenShow {
public:
    // Opens the show's window hidden on $DISPLAY with the show's GL state, and binds the
    // offscreen target. False with a message when there is no display or no usable framebuffer.
    bool Open(std::string& error);
    // The show's loading: the music opened (played to nowhere), the loading sequence and the
    // warm-up frame, all drawn into the target.
    void Load();
    // Draws the frame the show draws at show time t when the music's level is L and playback
    // has reached playPosition, and reads it back (rows bottom-up).
    const std::vector<unsigned char>& Render(float time, float level, unsigned playPosition);
    void Close();

private:
    OffscreenTarget target;
};
