// The show's start-up steps and its frame pass, in the order the show runs them.
#include "app/show.h"

#include <GL/glew.h>
#include <GL/gl.h>

#include "app/screen_fit.h"
#include "app/show_gl.h"
#include "intro/frame_math.h"
#include "intro/show_objects.h"
#include "platform/log.h"
#include "platform/stop_signals.h"
#include "sound/fsound.h"

namespace {

// Carries the show from window to last frame around one shared clock. NextFrameTime reads that
// clock and lets the music correct it, DrawShowFrame passes the time to the sequencer through
// frameTime, and PresentShowFrame swaps and decides whether to go on. OpenShowWindow has to come
// first, because LoadShow and RunShow use the window library it starts.
constexpr int windowWidth = 800, windowHeight = 600;
constexpr int windowAlphaBits = 32, windowDepthBits = 24;

MusicClock musicClock;

// The clock's reading for the next frame, taken back to the music when the two have drifted
// apart; in a looping show, past the end it starts the show over.
float NextFrameTime(bool loop)
{
    // The sequencer, the clock and its music correction start afresh together, so that no reading
    // from the last round carries into the new one.
    if (loop && static_cast<float>(glfw2::GetTime()) > showEndTime) {
        sequencer.Restart();
        glfw2::SetTime(clockAtPlaybackStart);
        musicClock = MusicClock();
    }
    const double clock = glfw2::GetTime();
    const double time = musicClock.Next(clock, musicStream.PlayPosition(), musicStream.IsPlaying());
    // Written back only after a correction, so that later readings run on from the corrected time.
    if (time != clock)
        glfw2::SetTime(time);
    return static_cast<float>(time);
}

}  // namespace

ShowSettings ShowSettingsFor(const ShowOptions& options)
{
    ShowSettings settings;
    // The 800x600 full-screen choice matches neither test and keeps the default mode of
    // ShowSettings.
    if (options.screen == ScreenChoice::window)
        settings.windowMode = glfw2::WINDOW;
    else if (options.screen == ScreenChoice::desktop)
        settings.windowMode = glfw2::DESKTOP;
    settings.loop = options.loop;
    return settings;
}

std::string WindowErrorFor(int windowMode)
{
    if (windowMode == glfw2::WINDOW)
        return "Error: cannot open the 800x600 window\n";
    if (windowMode == glfw2::DESKTOP)
        return "Error: cannot open the full-screen window\n";
    return "Error: cannot open the 800x600 full-screen window\n";
}

bool OpenShowWindow(const ShowSettings& settings)
{
    glfw2::Init();
    RemoveLog();

    if (!glfw2::OpenWindow(windowWidth, windowHeight, 0, 0, 0, windowAlphaBits, windowDepthBits, 0,
                           settings.windowMode)) {
        glfw2::Terminate();
        return false;
    }
    glfw2::SetWindowTitle("moirafest 05 zizidi - Drav+512");
    glfw2::Disable(glfw2::STICKY_KEYS);
    glfw2::SwapInterval(settings.swapInterval);
    glfw2::SetTime(0.0);

    SetUpShowGl();
    FitPictureToNewWindow();
    return true;
}

void LoadShow()
{
    sequencer.Load("./data/syncpoints.ess");
    glfw2::SetTime(clockAtPlaybackStart);
}

void DrawShowFrame(float time)
{
    // Must be set before sequencer.Frame, which is given no time of its own.
    frameTime = time;
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    sequencer.Frame();
}

bool PresentShowFrame()
{
    glfw2::SwapBuffers();
    if (glfw2::WasKeyPressed(glfw2::KEY_ESC))
        return false;
    if (!glfw2::GetWindowParam(glfw2::OPENED) || StopRequested())
        return false;
    FitPictureToWindow();
    return true;
}

void RunShow(const ShowSettings& settings)
{
    bool running = !StopRequested();
    while (running) {
        DrawShowFrame(NextFrameTime(settings.loop));
        running = PresentShowFrame();
    }
    glfw2::Terminate();
    // Escape and a closed window end the loop too, so the signal is asked about again here.
    if (StopRequested()) {
        FSOUND_Close();
        EndByStopSignal();
    }
}

unsigned PlayPositionAtShowTime(double time)
{
    // Up to the playback start the answer is 0, which also keeps a negative value out of the
    // unsigned cast. With the start at 0.1 s, a time of 2.1 s gives about two seconds of music
    // frames.
    const double played = time - clockAtPlaybackStart;
    return played > 0.0 ? static_cast<unsigned>(played * musicFramesPerSecond) : 0u;
}
