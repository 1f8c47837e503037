// A back buffer as a desktop's double-buffered window has it: the show draws into a framebuffer
// of its own, which a swap copies onto the page's canvas. What was drawn stays until it is drawn
// over, so the loading screen, drawn without clearing, keeps its picture under the growing bar,
// and a frame drawn but never swapped (the warm-up) is never seen.
#pragma once

#include <webgl/webgl1.h>
#include <webgl/webgl2.h>

class BackBuffer {
public:
    // Makes the buffer width x height pixels, colour and 24-bit depth, and draws into it from
    // now on. Its earlier content is lost.
    void Resize(int width, int height);
    // Makes the buffer again at its size on a context that lost it.
    void Remake();
    // Copies the whole buffer onto the canvas's own framebuffer, whatever the scissor says.
    void Present() const;

private:
    GLuint framebuffer = 0, colour = 0, depth = 0;
    int width = 0, height = 0;
};
