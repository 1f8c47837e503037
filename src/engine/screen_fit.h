// Keeps the show's 4:3 picture centred in whatever framebuffer its window got, with black bars
// around it, drawn in the framebuffer's real pixels. At 800x600, the size the show asks for, it
// makes no GL call at all.
#pragma once

#include <functional>

// Runs clears with black as the clear colour, then gives the show's own clear colour back: how
// the bars around the picture are made black.
void ClearInBlack(const std::function<void()>& clears);

class ScreenFit {
public:
    ScreenFit() = default;
    ScreenFit(const ScreenFit&) = delete;
    ScreenFit& operator=(const ScreenFit&) = delete;
    // Stops the bar painting it set up, so no swap calls into a fit that is gone.
    ~ScreenFit();

    // Fits the picture to a window just opened with 800x600 asked for: sets the viewport, and a
    // scissor box so that the show's clears stay inside the picture, unless the framebuffer is
    // 800x600, and then has every swap paint the bars black first. Needs the context current.
    void FitToNewWindow();
    // Fits again when the framebuffer's size has changed since the last fit, e.g. after a resize
    // or a move to a monitor of another scale. An empty framebuffer (a minimised window) keeps
    // the last fit.
    void FitToWindow();
    // The fitted picture's pixel scale, for what the show sizes in pixels: 1 at 800x600.
    float PixelScale() const;

private:
    void PaintBars();

    // The framebuffer size the viewport was last set for.
    int fittedWidth = 0, fittedHeight = 0;
    bool paintsBars = false;
};
