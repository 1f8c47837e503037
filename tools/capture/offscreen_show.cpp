// The capture's side of the show's frame pass: readings fed in, pixels read back.
#include "tools/capture/offscreen_show.h"

#include <cstdlib>

#include "app/show.h"
#include "intro/show_objects.h"
#include "sound/fsound.h"

bool OffscreenShow::Open(std::string& error)
{
    // Nothing here is shown, so no swap waits for a display.
    if (!OpenShowWindow({glfw2::HIDDEN, 0})) {
        error = "cannot open a hidden 800x600 GL window (is DISPLAY set to a running X server?)";
        return false;
    }
    if (!target.Create(error))
        return false;
    target.Bind();
    return true;
}

void OffscreenShow::Load()
{
    // The video carries the decoded track itself; the show's own playback must not be heard.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    LoadShow();
}

const std::vector<unsigned char>& OffscreenShow::Render(float time, float level,
                                                        unsigned playPosition)
{
    musicReadings.Feed(level, playPosition);
    DrawShowFrame(time);
    return target.ReadPixels();
}

void OffscreenShow::Close()
{
    FSOUND_Close();
    glfw2::Terminate();
}
