// Noticing that the window's display has gone away under it: the display server killed, the
// connection to it broken, or the window destroyed by another program.
#pragma once

struct GLFWwindow;

// From now on a broken connection calls onBrokenConnection at once, from wherever the program
// then talks to the display; it must not return. Errors saying that the window no longer exists
// are noted for WatchedWindowDestroyed; any other error goes on to the handler there before.
void WatchDisplayOf(GLFWwindow* window, void (*onBrokenConnection)());
// True once the system has said that the watched window was destroyed by someone else.
bool WatchedWindowDestroyed();
// Puts back what was there before; called after the window library has shut down, so that the
// errors its cleanup of a destroyed window brings are still expected.
void StopWatchingDisplay();
