// The show's start-up steps and its frame pass, in the order the show runs them.
#include "engine/show.h"

#include <GL/glew.h>
#include <GL/gl.h>

#include <cstdio>
#include <unistd.h>

#include "facts/data_files.h"
#include "facts/show_facts.h"
#include "intro/frame_math.h"
#include "intro/loading_sequence.h"
#include "intro/show_gl.h"
#include "platform/log.h"
#include "platform/stop_signals.h"

namespace {

constexpr int windowAlphaBits = 32, windowDepthBits = 24;

// Nothing more can be shown once the display is gone, so the show ends at once, saying why.
[[noreturn]] void EndForLostDisplay(const char* how, Show& show)
{
    // snprintf cuts an overlong reason to fit, so the log and stderr get the same terminated line.
    char line[256] = {};
    std::snprintf(line, sizeof line, "Error: the display was lost (%s)\n", how);
    LogMessage("%s", line);
    std::fputs(line, stderr);
    show.CloseSound();
    // _exit runs no destructors and no atexit handlers, so whatever must still happen, such as
    // closing the sound, has to come before it.
    _exit(1);
}

}  // namespace

std::string WindowErrorFor(int windowMode)
{
    if (windowMode == glfw2::WINDOW)
        return "Error: cannot open the 800x600 window\n";
    if (windowMode == glfw2::DESKTOP)
        return "Error: cannot open the full-screen window\n";
    return "Error: cannot open the 800x600 full-screen window\n";
}

unsigned PlayPositionAtShowTime(double time)
{
    const double played = time - clockAtPlaybackStart;
    // Converting a negative double to unsigned is undefined, so times before playback give 0. With
    // playback starting at 0.1 s, a time of 2.1 s is 2 s played, or 88200 frames.
    return played > 0.0 ? static_cast<unsigned>(played * musicFramesPerSecond) : 0u;
}

// The cast gives both branches the common type Music, so music refers to a member of this Show and
// not to a copy. The sequencer is built on that reference, which is why the members' declaration
// order matters.
Show::Show(const ShowSettings& settings)
    : settings(settings),
      music(settings.soundDevice ? static_cast<Music&>(musicStream) : silentMusic),
      introScene(pictures),
      sequencer(music, introScene)
{
}

bool Show::OpenWindow()
{
    glfw2::Init();
    if (!glfw2::OpenWindow(showWidth, showHeight, 0, 0, 0, windowAlphaBits, windowDepthBits, 0,
                           settings.windowMode)) {
        glfw2::Terminate();
        return false;
    }
    // The handler keeps a pointer to this Show, which must therefore outlive the window.
    glfw2::SetDisplayLostHandler([this](const char* how) { EndForLostDisplay(how, *this); });
    glfw2::SetWindowTitle("moirafest 05 zizidi - Drav+512");
    glfw2::Disable(glfw2::STICKY_KEYS);
    glfw2::SwapInterval(settings.swapInterval);
    glfw2::SetTime(0.0);

    SetUpShowGl();
    screenFit.FitToNewWindow();
    // PixelScale works from the size the fit has just stored, so the fit comes first. A 1600x1200
    // framebuffer gives 2.
    introScene.SetPixelScale(screenFit.PixelScale());
    return true;
}

void Show::Load()
{
    sequencer.Load(dataFiles::syncPoints);
    // The clock ran on from 0 while loading; setting it only now keeps the loading time out of the
    // show's time.
    glfw2::SetTime(clockAtPlaybackStart);
}

// Without the leading :: the name would find this method, which takes no argument, instead of the
// free function.
void Show::ReloadPictures()
{
    ::ReloadPictures(pictures);
}

void Show::DrawFrame(const FrameInputs& frame)
{
    lastFrame = frame;
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    sequencer.Frame(frame);
}

bool Show::PresentFrame()
{
    glfw2::SwapBuffers();
    if (glfw2::WasKeyPressed(glfw2::KEY_ESC))
        return false;
    if (!glfw2::GetWindowParam(glfw2::OPENED) || StopRequested())
        return false;
    if (glfw2::TakeFramebufferChange()) {
        // While the window is minimised the fit keeps its last size, so the scale passed on does
        // not drop to 0.
        screenFit.FitToWindow();
        introScene.SetPixelScale(screenFit.PixelScale());
    }
    return true;
}

bool Show::StepFrame()
{
    FrameInputs frame = ReadFrameInputs();
    // A frame at exactly showEndTime is still drawn and shown; only a later one ends the show.
    bool ended = frame.time > showEndTime;
    if (ended && settings.loop) {
        // The late readings are replaced before anything is drawn, so this same call draws and
        // shows the new run's first frame.
        frame = StartOver();
        ended = false;
    }
    DrawFrame(frame);
    // The pass past the end only clears: the scene draws nothing then, so nothing is shown.
    return !ended && PresentFrame();
}

void Show::End()
{
    glfw2::Terminate();
    if (StopRequested()) {
        musicStream.Close();
        EndByStopSignal();
    }
}

void Show::Run()
{
    bool running = !StopRequested();
    while (running)
        running = StepFrame();
    End();
}

FrameInputs Show::ReadFrameInputs()
{
    FrameInputs frame;
    const double clock = glfw2::GetTime();
    frame.playPosition = music.PlayPosition();
    frame.musicPlaying = music.IsPlaying();
    frame.level = music.Level();
    const double time = musicClock.Next(clock, frame.playPosition, frame.musicPlaying);
    // The clock is written only when the music has corrected it; later readings then run on from
    // the corrected time.
    if (time != clock)
        glfw2::SetTime(time);
    frame.time = static_cast<float>(time);
    return frame;
}

FrameInputs Show::StartOver()
{
    sequencer.Restart();
    glfw2::SetTime(clockAtPlaybackStart);
    musicClock = MusicClock();
    // Read last, so that the inputs come from the restarted music and the reset clock.
    return ReadFrameInputs();
}

void Show::CloseSound()
{
    // Goes to the stream itself, since music may refer to the silent one.
    musicStream.Close();
}

void Show::SetPixelScale(float scale)
{
    introScene.SetPixelScale(scale);
}
