// Each captured frame repeats what the live frame loop and sequencer do before the scene draws.
#include "tools/capture/offscreen_show.h"

#include <GL/glew.h>

#include "app/show_gl.h"
#include "platform/window.h"

namespace {

constexpr float warmUpTime = 0.0f;
constexpr int noSyncPoint = -1;
// The show's own window request: colour depth left to the library, no stencil.
constexpr int windowAlphaBits = 32;
constexpr int windowDepthBits = 24;

}  // namespace

bool OffscreenShow::Open(std::string& error)
{
    if (!glfw2::Init() ||
        !glfw2::OpenWindow(captureWidth, captureHeight, 0, 0, 0, windowAlphaBits, windowDepthBits,
                           0, glfw2::HIDDEN)) {
        glfw2::Terminate();
        error = "cannot open a hidden 800x600 GL window (is DISPLAY set to a running X server?)";
        return false;
    }
    SetUpShowGl();
    if (!target.Create(error))
        return false;
    target.Bind();
    return true;
}

void OffscreenShow::Load(float firstShownTime)
{
    scene.Load("");

    fedLevel.Set(0.0f);
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    scene.Render(warmUpTime);
    glPopAttrib();

    scene.Enter(firstShownTime, noSyncPoint);
}

const std::vector<unsigned char>& OffscreenShow::Render(float time, float level)
{
    // The frame loop's clear, then the sequencer's own before it hands the frame to the scene.
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_DEPTH_TEST);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    fedLevel.Set(level);
    scene.Render(time);

    return target.ReadPixels();
}

void OffscreenShow::Close()
{
    glfw2::Terminate();
}
