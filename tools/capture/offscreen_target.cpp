// The capture's framebuffer object: an RGBA colour and a 24-bit depth renderbuffer, no stencil,
// as the show's window has none.
#include "tools/capture/offscreen_target.h"

#include <GL/glew.h>

// Builds a framebuffer object from two renderbuffers, directs drawing into it and copies its
// colour out as RGB bytes. Create has to succeed first: it makes the framebuffer that Bind selects
// and sizes the buffer that ReadPixels fills. ReadPixels takes whatever framebuffer is bound for
// reading, so the target must still be bound when it runs.
bool OffscreenTarget::Create(std::string& error)
{
    if (!GLEW_VERSION_3_0 && !GLEW_ARB_framebuffer_object) {
        error = "the GL driver offers no framebuffer objects";
        return false;
    }
    glGenRenderbuffers(1, &colorBuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, colorBuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, captureWidth, captureHeight);
    glGenRenderbuffers(1, &depthBuffer);
    glBindRenderbuffer(GL_RENDERBUFFER, depthBuffer);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, captureWidth, captureHeight);

    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colorBuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depthBuffer);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        error = "the GL driver cannot render into an 800x600 RGBA framebuffer with depth";
        return false;
    }
    pixels.resize(captureWidth * captureHeight * capturePixelBytes);
    return true;
}

void OffscreenTarget::Bind()
{
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glDrawBuffer(GL_COLOR_ATTACHMENT0);
    glReadBuffer(GL_COLOR_ATTACHMENT0);
    glViewport(0, 0, captureWidth, captureHeight);
}

// The reference is to the target's own buffer, so the next call overwrites what an earlier one
// returned.
const std::vector<unsigned char>& OffscreenTarget::ReadPixels()
{
    // Alignment 1 packs rows without padding at any width, matching the 800 x 600 x 3 = 1,440,000
    // bytes Create reserved.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, captureWidth, captureHeight, GL_RGB, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}
