// The show: its pictures, music, scene, sequencer and clock in one object, with the start-up and
// the frame pass that the show itself, the benchmark and the capture share. They differ only in
// the window they ask for, where a frame's time and music readings come from, and where a drawn
// frame goes.
#pragma once

#include <string>

#include "engine/screen_fit.h"
#include "intro/intro_pictures.h"
#include "intro/intro_scene.h"
#include "platform/window.h"
#include "timeline/frame_inputs.h"
#include "timeline/music_clock.h"
#include "timeline/music_stream.h"
#include "timeline/sequencer.h"
#include "timeline/silent_music.h"

struct ShowSettings {
    // glfw2::FULLSCREEN for the show (or WINDOW, DESKTOP as asked), glfw2::HIDDEN for programs
    // that render offscreen.
    int windowMode = glfw2::FULLSCREEN;
    // 1 waits for the display's retrace at every swap; 0 lets a benchmark draw flat out.
    int swapInterval = 1;
    // When the show ends, it starts again from its first frame instead.
    bool loop = false;
    // False for a program that renders offline and makes each frame's inputs itself: no sound
    // device is opened.
    bool soundDevice = true;
};

// What Show::OpenWindow failing to open a window of this mode logs and prints.
std::string WindowErrorFor(int windowMode);

// The music frames played by show time t, for programs that make their frames' inputs.
unsigned PlayPositionAtShowTime(double time);

class Show {
public:
    explicit Show(const ShowSettings& settings);
    Show(const Show&) = delete;
    Show& operator=(const Show&) = delete;

    // Starts the window library, opens the show's 800x600 window with its title, keys and swap
    // interval, starts the clock at 0, sets the GL state and fits the 4:3 picture to the
    // framebuffer the window got, its points sized to match. False, with the library shut down
    // again, when the window cannot be opened. From then on a lost display (the X server gone, the
    // window destroyed) ends the process with code 1 after one line in the log and on stderr, the
    // sound closed.
    bool OpenWindow();
    // Opens the music, runs the loading sequence and the warm-up frame, starts playback and sets
    // the clock to the show's first reading, 0.1 s.
    void Load();
    // Loads every picture again, showing nothing: for a GL context that was lost and given back
    // without its textures (a browser's WebGL context).
    void ReloadPictures();

    // Draws the frame for its readings into the current target: the frame's clear and depth
    // test, then the sequencer's frame. Nothing is shown yet.
    void DrawFrame(const FrameInputs& frame);
    // Shows the drawn frame, which first processes window events. False once the show should
    // end: Escape was pressed since the window opened, the window is no longer open, or a stop
    // signal came; otherwise refits the picture and its points when the framebuffer's size or the
    // desktop's scale for the window changed.
    bool PresentFrame();

    // One frame of the show's own loop: reads the frame's inputs once (the clock, kept on the
    // music, and the music's play position, level and playing), draws the frame and shows it.
    // False once the show should end. The first frame past the show's end is where it ends: it
    // clears the frame, the scene draws nothing, and nothing is shown; with settings.loop the
    // show starts over instead, music from the start, sync points and clock reset, pictures kept.
    bool StepFrame();
    // Shuts the window library down once the frames have ended; after a stop signal it closes the
    // sound as well and ends the process by that signal, so it does not return.
    void End();
    // The show's own loop: frames until the show ends, then the end. A stop signal during loading
    // leaves no frame to draw.
    void Run();
    // Starts the show over, as a loop does at its end: music from the start, sync points and
    // clock reset, pictures kept. Returns the first frame's inputs. Also for a program that offers
    // to play the show again once it has ended.
    FrameInputs StartOver();

    // The readings of the frame drawn last; all zero before the first. Run keeps its frames to
    // itself: from the before-swap hook this tells which time the frame being shown was drawn for.
    const FrameInputs& LastFrame() const { return lastFrame; }
    // Stops the music and shuts the sound system down.
    void CloseSound();
    // For a picture drawn this many times the height of the show's window.
    void SetPixelScale(float scale);
    ESDevILTexture& LogoTexture() { return pictures.logoTexture; }
    CaptionSlot (&CaptionSlots())[captionSlotCount] { return pictures.captionSlots; }

private:
    // The one reading of the next frame's inputs: the clock, taken back to the music when the two
    // have drifted apart, and the music's.
    FrameInputs ReadFrameInputs();

    const ShowSettings settings;
    // Built in this order and destroyed in reverse: the pictures and the box, the music, the
    // scene, the sequencer.
    IntroPictures pictures;
    MusicStream musicStream;
    SilentMusic silentMusic;
    // The stream on the sound device, or the silent music without one.
    Music& music;
    IntroScene introScene;
    Sequencer sequencer;
    MusicClock musicClock;
    ScreenFit screenFit;
    FrameInputs lastFrame;
};
