// Times frames at one show time: shown, scissored, recorded into a list, and as bare arithmetic.
#include "programs/bench/frame_timing.h"

#include <GL/glew.h>

#include <chrono>
#include <cstddef>

#include "programs/bench/frame_arithmetic.h"

namespace {

constexpr int untimedFrames = 3;

template <typename DrawOne>
double MillisecondsPerFrame(int frames, DrawOne drawOne)
{
    for (int i = 0; i < untimedFrames; ++i)
        drawOne();
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i)
        drawOne();
    const std::chrono::duration<double, std::milli> elapsed =
        std::chrono::steady_clock::now() - start;
    return elapsed.count() / frames;
}

}  // namespace

FrameCosts TimeFrames(Show& show, float t, float level, int frames)
{
    // The frame at t sees the level held and the sync points playback has passed by then.
    FrameInputs frame;
    frame.time = t;
    frame.playPosition = PlayPositionAtShowTime(t);
    frame.level = level;
    FrameCosts costs{};
    costs.shownMs = MillisecondsPerFrame(frames, [&] {
        show.DrawFrame(frame);
        show.PresentFrame();
        glFinish();
    });

    // The show's own scissor box, set when it letterboxes, comes back afterwards.
    glPushAttrib(GL_SCISSOR_BIT);
    glScissor(0, 0, 1, 1);
    glEnable(GL_SCISSOR_TEST);
    costs.issuedMs = MillisecondsPerFrame(frames, [&] {
        show.DrawFrame(frame);
        glFinish();
    });
    glPopAttrib();

    // In compile mode GL stores each call without executing it: no vertex work, no pixel work.
    const GLuint list = glGenLists(1);
    costs.recordedMs = MillisecondsPerFrame(frames, [&] {
        glNewList(list, GL_COMPILE);
        show.DrawFrame(frame);
        glEndList();
    });
    glDeleteLists(list, 1);

    ESDevILTexture& logo = show.LogoTexture();
    const unsigned char* logoPixels = logo.GetData();
    const std::size_t logoPixelCount = std::size_t(logo.info.Width) * logo.info.Height;
    volatile double sink = 0.0;
    costs.arithmeticMs = MillisecondsPerFrame(
        frames, [&] { sink = sink + FrameArithmetic(t, level, logoPixels, logoPixelCount); });
    return costs;
}
