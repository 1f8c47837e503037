// The capture's side of the show's frame pass: readings fed in, frames drawn in turn into the
// target's framebuffers, each read back as soon as it is drawn and taken a frame later.
#include "tools/capture/offscreen_show.h"

#include <cstdlib>

#include "app/show.h"
#include "intro/show_objects.h"
#include "sound/fsound.h"
#include "tools/capture/pixel_scale.h"

OffscreenTarget::Outcome OffscreenShow::Open(int frameWidth, int frameHeight, std::string& error)
{
    // Nothing here is shown, so no swap waits for a display.
    if (!OpenShowWindow({glfw2::HIDDEN, 0})) {
        error = "cannot open a hidden 800x600 GL window (is DISPLAY set to a running X server?)";
        return OffscreenTarget::Outcome::unavailable;
    }
    const PixelRect picture = FitFourByThree(frameWidth, frameHeight);
    const OffscreenTarget::Outcome outcome =
        target.Create(frameWidth, frameHeight, picture, error);
    if (outcome != OffscreenTarget::Outcome::ready)
        return outcome;
    introScene.SetPixelScale(PixelScale(picture));
    // The loading sequence draws into the first framebuffer.
    target.BindForDrawing(nextSlot);
    return outcome;
}

void OffscreenShow::Load()
{
    // The video carries the decoded track itself; the show's own playback must not be heard.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    LoadShow();
}

void OffscreenShow::Draw(float time, float level, unsigned playPosition)
{
    target.BindForDrawing(nextSlot);
    musicReadings.Feed(level, playPosition);
    DrawShowFrame(time);
    target.StartReadback(nextSlot);
    nextSlot = (nextSlot + 1) % OffscreenTarget::slotCount;
    ++waiting;
}

const unsigned char* OffscreenShow::TakeFrame()
{
    return target.MapReadback(OldestSlot());
}

void OffscreenShow::ReleaseFrame()
{
    target.ReleaseReadback(OldestSlot());
    --waiting;
}

int OffscreenShow::OldestSlot() const
{
    return (nextSlot - waiting + OffscreenTarget::slotCount) % OffscreenTarget::slotCount;
}

void OffscreenShow::Close()
{
    FSOUND_Close();
    glfw2::Terminate();
}
