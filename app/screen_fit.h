// Keeps the show's 4:3 picture centred in whatever framebuffer its window got, with black bars
// around it. At 800x600, the size the show asks for, it makes no GL call at all.
#pragma once

// Fits the picture to a window just opened with 800x600 asked for: sets the viewport, and a
// scissor box so that the show's clears stay inside the picture, unless the framebuffer is
// 800x600, and then has every swap paint the bars black first. Needs the context current.
void FitPictureToNewWindow();
// Fits again when the framebuffer's size has changed since the last fit, e.g. after a resize.
void FitPictureToWindow();
