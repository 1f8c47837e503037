// The capture's framebuffers and pixel buffers, sized and checked against what the driver allows.
#include "programs/capture/offscreen_target.h"

#include <GL/glew.h>

#include <algorithm>

#include "engine/screen_fit.h"

namespace {

// Clears the error flags left by earlier calls, so that the next check sees only its own call.
void ClearGlErrors()
{
    while (glGetError() != GL_NO_ERROR) {
    }
}

}  // namespace

// Compares the size with the driver's limits before making anything, then makes the slots in order
// and hands on the first outcome that is not ready. The size goes into the members first because
// SizeText, MakeSlot and FrameBytes read it from there.
OffscreenTarget::Outcome OffscreenTarget::Create(int width, int height,
                                                 const PixelRect& pictureArea, std::string& error)
{
    frameWidth = width;
    frameHeight = height;
    picture = pictureArea;
    // Either the core version or the extension will do: a 2.1 driver with
    // GL_ARB_framebuffer_object passes.
    if ((!GLEW_VERSION_3_0 && !GLEW_ARB_framebuffer_object) ||
        (!GLEW_VERSION_2_1 && !GLEW_ARB_pixel_buffer_object)) {
        error = "the GL driver offers no framebuffer objects or no pixel buffer objects";
        return Outcome::unavailable;
    }
    GLint largestRenderbuffer = 0;
    GLint largestViewport[2] = {};
    glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &largestRenderbuffer);
    glGetIntegerv(GL_MAX_VIEWPORT_DIMS, largestViewport);
    // Both limits bind, the storage and the viewport, so the smaller counts: 16384 for
    // renderbuffers and 32768 for the viewport gives 16384.
    const int largestWidth = std::min(largestRenderbuffer, largestViewport[0]);
    const int largestHeight = std::min(largestRenderbuffer, largestViewport[1]);
    if (frameWidth > largestWidth || frameHeight > largestHeight) {
        error = "the GL driver cannot render a " + SizeText() + " frame: it draws at most " +
                std::to_string(largestWidth) + "x" + std::to_string(largestHeight) + " pixels";
        return Outcome::sizeRefused;
    }

    for (int slot = 0; slot < slotCount; ++slot) {
        const Outcome outcome = MakeSlot(slot, error);
        if (outcome != Outcome::ready)
            return outcome;
    }
    // A 1440x1080 picture in a 1920x1080 frame differs in width and leaves bars. A picture that
    // fills the frame needs neither the clear nor the scissor.
    if (picture.width != frameWidth || picture.height != frameHeight)
        BlackenBars();
    return Outcome::ready;
}

OffscreenTarget::Outcome OffscreenTarget::MakeSlot(int slot, std::string& error)
{
    // GL reports a failed allocation only through its error flags, so old ones must go before the
    // check below can speak for this slot.
    ClearGlErrors();
    glGenRenderbuffers(1, &colorBuffers[slot]);
    glBindRenderbuffer(GL_RENDERBUFFER, colorBuffers[slot]);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, frameWidth, frameHeight);
    glGenRenderbuffers(1, &depthBuffers[slot]);
    glBindRenderbuffer(GL_RENDERBUFFER, depthBuffers[slot]);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, frameWidth, frameHeight);

    glGenBuffers(1, &pixelBuffers[slot]);
    glBindBuffer(GL_PIXEL_PACK_BUFFER, pixelBuffers[slot]);
    glBufferData(GL_PIXEL_PACK_BUFFER, static_cast<GLsizeiptr>(FrameBytes()), nullptr,
                 GL_STREAM_READ);
    // While a pack buffer is bound, glReadPixels takes its pointer as an offset into that buffer,
    // so the binding must not outlast its use.
    glBindBuffer(GL_PIXEL_PACK_BUFFER, 0);
    if (glGetError() != GL_NO_ERROR) {
        error = "the GL driver cannot hold two " + SizeText() + " frames in its memory";
        return Outcome::sizeRefused;
    }

    glGenFramebuffers(1, &framebuffers[slot]);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffers[slot]);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER,
                              colorBuffers[slot]);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER,
                              depthBuffers[slot]);
    // The draw and read buffer choices belong to the bound framebuffer, so each slot needs its
    // own.
    glDrawBuffer(GL_COLOR_ATTACHMENT0);
    glReadBuffer(GL_COLOR_ATTACHMENT0);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        error = "the GL driver cannot render into a " + SizeText() + " RGBA framebuffer with depth";
        return Outcome::unavailable;
    }
    return Outcome::ready;
}

// The bars are outside the picture's scissor, so this one clear keeps them black for good.
void OffscreenTarget::BlackenBars()
{
    ClearInBlack([this] {
        for (unsigned framebuffer : framebuffers) {
            glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
            glClear(GL_COLOR_BUFFER_BIT);
        }
    });
    // Set only after the clear: glClear obeys the scissor test, and a scissor on the picture would
    // keep the clear off the bars.
    glScissor(picture.x, picture.y, picture.width, picture.height);
    glEnable(GL_SCISSOR_TEST);
}

void OffscreenTarget::BindForDrawing(int slot)
{
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffers[slot]);
    glViewport(picture.x, picture.y, picture.width, picture.height);
}

void OffscreenTarget::StartReadback(int slot)
{
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffers[slot]);
    glBindBuffer(GL_PIXEL_PACK_BUFFER, pixelBuffers[slot]);
    // Rows are packed tight to match FrameBytes. At width 1366 a row is 4098 bytes; the default
    // alignment of 4 would pad it to 4100 and overrun the buffer.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    // With the pack buffer bound, the null pointer means offset 0 in it. The whole frame is read,
    // bars included.
    glReadPixels(0, 0, frameWidth, frameHeight, GL_RGB, GL_UNSIGNED_BYTE, nullptr);
    glBindBuffer(GL_PIXEL_PACK_BUFFER, 0);
}

const unsigned char* OffscreenTarget::MapReadback(int slot)
{
    glBindBuffer(GL_PIXEL_PACK_BUFFER, pixelBuffers[slot]);
    // The mapping belongs to the buffer object, so it outlives the unbinding below. It is null
    // when the driver cannot map.
    const void* pixels = glMapBuffer(GL_PIXEL_PACK_BUFFER, GL_READ_ONLY);
    glBindBuffer(GL_PIXEL_PACK_BUFFER, 0);
    return static_cast<const unsigned char*>(pixels);
}

void OffscreenTarget::ReleaseReadback(int slot)
{
    // The buffer must be unmapped before the slot's next StartReadback, as GL refuses to read
    // pixels into a mapped buffer.
    glBindBuffer(GL_PIXEL_PACK_BUFFER, pixelBuffers[slot]);
    glUnmapBuffer(GL_PIXEL_PACK_BUFFER);
    glBindBuffer(GL_PIXEL_PACK_BUFFER, 0);
}

size_t OffscreenTarget::FrameBytes() const
{
    // The cast comes first so that the whole product is computed in size_t.
    return static_cast<size_t>(frameWidth) * frameHeight * capturePixelBytes;
}

std::string OffscreenTarget::SizeText() const
{
    return std::to_string(frameWidth) + "x" + std::to_string(frameHeight);
}
