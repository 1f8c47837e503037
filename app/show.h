// The show's start-up and frame pass, shared by the show itself, the benchmark and the capture.
// They differ only in the window they ask for, where a frame's time and music readings come
// from, and where a drawn frame goes.
#pragma once

#include <string>

#include "app/show_options.h"
#include "platform/window.h"
#include "timeline/music_clock.h"

struct ShowSettings {
    // glfw2::FULLSCREEN for the show (or WINDOW, DESKTOP as asked), glfw2::HIDDEN for programs
    // that render offscreen.
    int windowMode = glfw2::FULLSCREEN;
    // 1 waits for the display's retrace at every swap; 0 lets a benchmark draw flat out.
    int swapInterval = 1;
    // When the show ends, it starts again from its first frame instead.
    bool loop = false;
};

// The show's settings for its command line.
ShowSettings ShowSettingsFor(const ShowOptions& options);
// What OpenShowWindow failing to open a window of this mode logs and prints.
std::string WindowErrorFor(int windowMode);

// Starts the window library, deletes the previous run's log, opens the show's 800x600 window
// with its title, keys and swap interval, starts the clock at 0, sets the GL state and fits the
// 4:3 picture to the framebuffer the window got. False, with the library shut down again, when
// the window cannot be opened.
bool OpenShowWindow(const ShowSettings& settings);
// Opens the music, runs the loading sequence and the warm-up frame, starts playback and sets
// the clock to the show's first reading, 0.1 s.
void LoadShow();

// Draws the frame for `time` into the current target: the frame's clear and depth test, then
// the sequencer's frame. Nothing is shown yet.
void DrawShowFrame(float time);
// Shows the drawn frame, which first processes window events. False once the show should end:
// Escape was pressed since the window opened, the window is no longer open, or a stop signal
// came; otherwise refits the picture when the framebuffer changed size.
bool PresentShowFrame();

// The show's own loop: each frame takes its time from the clock, kept on the music, is drawn and
// shown, until the show ends; then the window library is shut down. With settings.loop, a frame
// past the show's end starts it over instead: music from the start, sync points and clock reset,
// pictures kept. A stop signal during loading leaves no frame to draw; after a stop signal the
// sound is closed as well and the process ends by that signal, so RunShow does not return.
void RunShow(const ShowSettings& settings);

// The music frames played by show time t, for programs that feed the music's readings.
unsigned PlayPositionAtShowTime(double time);
