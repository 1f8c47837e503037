// The capture's side of the show's frame pass: frames drawn from the caller's inputs in turn
// into the target's framebuffers, each read back as soon as it is drawn and taken a frame later.
#include "programs/capture/offscreen_show.h"

#include <GL/glew.h>

#include "engine/letterbox.h"
#include "facts/show_facts.h"

namespace {

// Nothing here is shown, so no swap waits for a display; the video carries the decoded track
// itself, so no sound device is opened.
ShowSettings OffscreenSettings()
{
    ShowSettings settings;
    settings.windowMode = glfw2::HIDDEN;
    settings.swapInterval = 0;
    settings.soundDevice = false;
    return settings;
}

}  // namespace

OffscreenShow::OffscreenShow() : show(std::make_unique<Show>(OffscreenSettings())) {}

OffscreenTarget::Outcome OffscreenShow::Open(int frameWidth, int frameHeight, std::string& error)
{
    if (!show->OpenWindow()) {
        error = "cannot open a hidden 800x600 GL window (is DISPLAY set to a running X server?)";
        return OffscreenTarget::Outcome::unavailable;
    }
    const PixelRect picture = FitFourByThree(frameWidth, frameHeight);
    const OffscreenTarget::Outcome outcome = target.Create(frameWidth, frameHeight, picture, error);
    if (outcome != OffscreenTarget::Outcome::ready)
        return outcome;
    show->SetPixelScale(PixelScale(picture));
    // At the show's own height nothing is asked of the driver beyond what the show asks.
    if (picture.height > showHeight) {
        GLint largestTexture = 0;
        glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largestTexture);
        const int scale = SharpCaptionScale(picture.height, largestTexture);
        if (scale > 1) {
            sharpCaptions = std::make_unique<SharpCaptions>(scale, show->CaptionSlots());
            if (!sharpCaptions->Open(error))
                return OffscreenTarget::Outcome::unavailable;
        }
    }
    // The loading sequence draws into the first framebuffer.
    target.BindForDrawing(nextSlot);
    return outcome;
}

void OffscreenShow::Load()
{
    show->Load();
}

void OffscreenShow::Draw(const FrameInputs& frame)
{
    target.BindForDrawing(nextSlot);
    if (sharpCaptions)
        sharpCaptions->ShowFor(frame.time);
    show->DrawFrame(frame);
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
    if (sharpCaptions)
        sharpCaptions->Release();
    glfw2::Terminate();
}
