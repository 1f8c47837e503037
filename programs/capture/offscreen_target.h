// Two framebuffer objects of the capture's frame size drawn into in turn, each read back through
// a pixel buffer object of its own, so that one frame can be read while the next is drawn.
#pragma once

#include <string>

#include "engine/letterbox.h"

constexpr int capturePixelBytes = 3;

class OffscreenTarget {
public:
    static constexpr int slotCount = 2;

    enum class Outcome { ready, sizeRefused, unavailable };

    OffscreenTarget() = default;
    OffscreenTarget(const OffscreenTarget&) = delete;
    OffscreenTarget& operator=(const OffscreenTarget&) = delete;

    // Needs a current GL context with GLEW started. Makes both framebuffers (RGBA colour, 24-bit
    // depth, no stencil, as the show's window has) and their pixel buffers; where the picture
    // leaves bars, they are cleared black once and drawing is scissored to the picture, so they
    // stay black. sizeRefused when the driver cannot make or fill framebuffers this large,
    // unavailable when it offers none at all; either way with a message.
    Outcome Create(int frameWidth, int frameHeight, const PixelRect& picture, std::string& error);
    // Directs all drawing into the slot's framebuffer, the viewport on the picture.
    void BindForDrawing(int slot);
    // Starts reading the slot's frame into its pixel buffer; the driver may finish it later.
    void StartReadback(int slot);
    // Waits for the slot's read-back and gives its pixels: RGB, rows from the bottom up as GL
    // stores them, no padding. Valid until ReleaseReadback.
    const unsigned char* MapReadback(int slot);
    void ReleaseReadback(int slot);

private:
    size_t FrameBytes() const;
    Outcome MakeSlot(int slot, std::string& error);
    void BlackenBars();
    std::string SizeText() const;

    int frameWidth = 0;
    int frameHeight = 0;
    PixelRect picture;
    unsigned framebuffers[slotCount] = {};
    unsigned colorBuffers[slotCount] = {};
    unsigned depthBuffers[slotCount] = {};
    unsigned pixelBuffers[slotCount] = {};
};
