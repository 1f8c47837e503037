// On Windows the window system reports no lost display to a program: a destroyed window shows
// as a closed one, which the window library already reports.
#include "platform/display_watch.h"

void WatchDisplayOf(GLFWwindow*, void (*)()) {}

bool WatchedWindowDestroyed()
{
    return false;
}

void StopWatchingDisplay() {}
