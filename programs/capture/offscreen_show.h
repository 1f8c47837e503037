// The show drawn into offscreen framebuffers in a hidden window through the show's own start-up
// and frame pass, from frame inputs the caller makes.
#pragma once

#include <memory>
#include <string>

#include "engine/show.h"
#include "programs/capture/offscreen_target.h"
#include "programs/capture/sharp_captions.h"

class OffscreenShow {
public:
    OffscreenShow();

    // Opens the show's window hidden on $DISPLAY with the show's GL state, and the offscreen
    // target of the frame size with the show's picture centred in it; a picture taller than the
    // show's draws its captions from sharp pictures. Not ready, with a message, when there is no
    // display, no usable framebuffer, none of this size (sizeRefused), or no font for the
    // captions.
    OffscreenTarget::Outcome Open(int frameWidth, int frameHeight, std::string& error);
    // The show's loading without its music: the loading sequence and the warm-up frame, drawn
    // offscreen.
    void Load();
    // Draws the frame the show draws from these inputs into the next free framebuffer, and starts
    // reading it back. Call only while FramesWaiting() is below OffscreenTarget::slotCount.
    void Draw(const FrameInputs& frame);
    // Frames drawn and not yet taken.
    int FramesWaiting() const { return waiting; }
    // The oldest frame not yet taken, once its read-back is done: RGB, rows bottom-up, no
    // padding, valid until ReleaseFrame; null when the driver cannot hand it over.
    const unsigned char* TakeFrame();
    void ReleaseFrame();
    void Close();

private:
    int OldestSlot() const;

    std::unique_ptr<Show> show;
    OffscreenTarget target;
    std::unique_ptr<SharpCaptions> sharpCaptions;
    int nextSlot = 0;
    int waiting = 0;
};
