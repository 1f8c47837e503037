// Finds a window by its title, sends it what a window manager sends when the viewer closes it or
// destroys it as another client, and sees whether it is on the screen.
#pragma once

#include <X11/Xlib.h>

// The first window below parent, depth first, whose title is title; 0 when there is none.
Window FindWindowByTitle(Display* display, Window parent, const char* title);

// Finds the top-level window with this title on $DISPLAY and sends it a WM_DELETE_WINDOW
// client message. False when no such window exists.
bool SendCloseRequest(const char* windowTitle);

// Destroys the window with this title on $DISPLAY from another client, as a hostile program can.
// False when no such window exists.
bool DestroyWindowByTitle(const char* windowTitle);

// True when a window with this title exists on $DISPLAY and is mapped (viewable).
bool IsWindowShown(const char* windowTitle);
