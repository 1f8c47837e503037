// The show's back buffer, straight on WebGL 2: the emscripten_gl names reach the browser's GL
// beneath the GL 1.x layer the show draws through.
#include "platform/web/back_buffer_web.h"

void BackBuffer::Resize(int newWidth, int newHeight)
{
    // The three names are generated once; a later resize keeps them and only replaces the storage
    // behind the renderbuffers.
    if (!framebuffer) {
        emscripten_glGenFramebuffers(1, &framebuffer);
        emscripten_glGenRenderbuffers(1, &colour);
        emscripten_glGenRenderbuffers(1, &depth);
    }
    width = newWidth;
    height = newHeight;
    emscripten_glBindRenderbuffer(GL_RENDERBUFFER, colour);
    emscripten_glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    emscripten_glBindRenderbuffer(GL_RENDERBUFFER, depth);
    emscripten_glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width, height);
    emscripten_glBindRenderbuffer(GL_RENDERBUFFER, 0);
    // This binding is left in place on return, so the show's drawing lands here and not on the
    // canvas.
    emscripten_glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    emscripten_glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER,
                                         colour);
    emscripten_glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER,
                                         depth);
}

void BackBuffer::Remake()
{
    // The old names went with the lost context, so they are dropped without being deleted; a zero
    // framebuffer is also what makes Resize generate new ones.
    framebuffer = colour = depth = 0;
    Resize(width, height);
}

void BackBuffer::Present() const
{
    // A blit is clipped by the scissor test, so it is off during the copy and put back only if it
    // was on.
    const GLboolean scissored = emscripten_glIsEnabled(GL_SCISSOR_TEST);
    if (scissored)
        emscripten_glDisable(GL_SCISSOR_TEST);
    emscripten_glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    emscripten_glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    emscripten_glBlitFramebuffer(0, 0, width, height, 0, 0, width, height, GL_COLOR_BUFFER_BIT,
                                 GL_NEAREST);
    // GL_FRAMEBUFFER sets both the read and the draw binding, which ends the canvas's turn as draw
    // target.
    emscripten_glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    if (scissored)
        emscripten_glEnable(GL_SCISSOR_TEST);
}
