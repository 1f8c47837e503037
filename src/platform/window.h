// The show's window, clock and keys, offered as the classic single-window calls on top of GLFW 3.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace glfw2 {

constexpr int FULLSCREEN = 0x10002;
// A window that is never shown, for programs that render offscreen and read the pixels back.
constexpr int HIDDEN = 0x10003;
// An ordinary window on the desktop, of the size asked for.
constexpr int WINDOW = 0x10004;
// Full screen at the monitor's current mode, whatever size was asked for.
constexpr int DESKTOP = 0x10005;
constexpr int KEY_ESC = 257;
constexpr int OPENED = 0x20001;
constexpr int STICKY_KEYS = 0x30002;

// Starts the library and its clock; false when there is no display to talk to.
bool Init();
// The library's own words for its latest failure (no display, no GLX, no matching mode), or ""
// when nothing has failed.
const char* LastError();
struct Monitor {
    std::string name;
    // The current mode.
    int width = 0, height = 0, refreshRate = 0;
    // Its place on the desktop.
    int x = 0, y = 0;
};

// The monitors as the library lists them, the primary first; empty before Init.
std::vector<Monitor> Monitors();
// The monitor the next OpenWindow uses: 1 is the primary, then in the order of Monitors(); 0
// leaves the choice to the library (the primary for full screen, the desktop's choice of place
// for a window). False, with nothing changed, when there is no such monitor.
bool ChooseMonitor(int number);
// Opens the one window with a current GL context. Zero colour bits leave the choice to the
// library; FULLSCREEN takes the chosen monitor at the mode closest to width x height, DESKTOP
// takes it at its current mode, WINDOW opens an ordinary window of that size (in the desktop's
// scale: on a desktop scaled to 200 %, where the library sizes windows in pixels, it has twice
// the pixels), centred on the chosen monitor when one was chosen, and HIDDEN one that never
// appears on the screen.
bool OpenWindow(int width, int height, int redBits, int greenBits, int blueBits, int alphaBits,
                int depthBits, int stencilBits, int mode);
void SetWindowTitle(const char* title);
void Disable(int token);
void SwapInterval(int interval);
void SetTime(double seconds);
double GetTime();
// Processes pending window events, then shows the back buffer while the window is open. The
// event processing that takes in a close request also hides the window and gives the desktop its
// video mode back, so nothing frozen stays on the screen while the program finishes.
void SwapBuffers();
// Told, with a few words on how, when the display is lost while the window is open: the X server
// gone or its connection broken, or the window destroyed by another client. A handler must end
// the process; it runs after the library is shut down where the display still answers, and the
// process ends with code 1 should it return.
using DisplayLostHandler = std::function<void(const char* how)>;
// A lost display is noticed at once when the connection breaks, and at the next swap when the
// window was destroyed.
void SetDisplayLostHandler(DisplayLostHandler handler);
// Runs paint (null: nothing) right before every swap until Terminate, e.g. to fill what lies
// around the picture.
void SetBeforeSwap(std::function<void()> paint);
// The size in pixels of the window's framebuffer, 0 x 0 without a window.
void GetFramebufferSize(int* width, int* height);
// True once the framebuffer's size or the desktop's scale for the window has changed since the
// window opened or the last call (a resize, a move to a monitor of another scale), as of the
// last event processing; false after.
bool TakeFramebufferChange();
// Non-zero while the key is down as of the last event processing and the window is open. The
// 2.x key read this mapping offers; the show asks WasKeyPressed, so that a tap between swaps counts.
int GetKey(int key);
// Non-zero once the key has been down since the window opened: held down at the opening, or
// pressed since, however briefly, as of the last event processing. Only KEY_ESC is followed.
int WasKeyPressed(int key);
// Non-zero while the library runs and the window is open; a close request clears it.
int GetWindowParam(int param);
// Closes the window and its context and releases the library; safe to call more than once.
void Terminate();

}  // namespace glfw2
