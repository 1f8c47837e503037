// Times frames at one show time: shown, scissored, recorded into a list, and as bare arithmetic.
#include "tools/bench/frame_timing.h"

#include <GL/glew.h>

#include <chrono>
#include <cstddef>

#include "platform/window.h"
#include "intro/intro_scene.h"
#include "intro/show_objects.h"
#include "tools/bench/frame_arithmetic.h"

namespace {

constexpr int untimedFrames = 3;

class HeldLevel final : public LevelSource {
public:
    explicit HeldLevel(float value)
        : value(value)
    {
    }
    float Level() override { return value; }

private:
    float value;
};

template <typename DrawOne> double MillisecondsPerFrame(int frames, DrawOne drawOne)
{
    for (int i = 0; i < untimedFrames; ++i)
        drawOne();
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < frames; ++i)
        drawOne();
    const std::chrono::duration<double, std::milli> elapsed
        = std::chrono::steady_clock::now() - start;
    return elapsed.count() / frames;
}

// The frame loop's and the sequencer's share of a frame, then the scene.
void RenderFrame(IntroScene& scene, float t)
{
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    scene.Render(t);
}

}  // namespace

FrameCosts TimeFrames(float t, float level, int frames)
{
    HeldLevel heldLevel(level);
    IntroScene scene(heldLevel);
    FrameCosts costs{};
    costs.shownMs = MillisecondsPerFrame(frames, [&] {
        RenderFrame(scene, t);
        glfw2::SwapBuffers();
        glFinish();
    });

    glScissor(0, 0, 1, 1);
    glEnable(GL_SCISSOR_TEST);
    costs.issuedMs = MillisecondsPerFrame(frames, [&] {
        RenderFrame(scene, t);
        glFinish();
    });
    glDisable(GL_SCISSOR_TEST);

    // In compile mode GL stores each call without executing it: no vertex work, no pixel work.
    const GLuint list = glGenLists(1);
    costs.recordedMs = MillisecondsPerFrame(frames, [&] {
        glNewList(list, GL_COMPILE);
        RenderFrame(scene, t);
        glEndList();
    });
    glDeleteLists(list, 1);

    const unsigned char* logoPixels = logoTexture.GetData();
    const std::size_t logoPixelCount
        = std::size_t(logoTexture.info.Width) * logoTexture.info.Height;
    volatile double sink = 0.0;
    costs.arithmeticMs = MillisecondsPerFrame(
        frames, [&] { sink = sink + FrameArithmetic(t, level, logoPixels, logoPixelCount); });
    return costs;
}
