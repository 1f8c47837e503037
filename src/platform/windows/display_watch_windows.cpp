// On Windows no other program can destroy the show's window: a close request shows as a closed
// window, which the window library reports. Under Wine the window is an X window, which another
// X client can destroy; Wine then forgets it, and the property in which it names the X window
// goes. The GL driver would go on drawing into the vanished window and hang or crash, so the
// window is looked at before and after every swap, before the next frame draws.
#include "platform/display_watch.h"

#include <GLFW/glfw3.h>
#define GLFW_EXPOSE_NATIVE_WIN32
#include <GLFW/glfw3native.h>

namespace {

const wchar_t* const wineXWindowProperty = L"__wine_x11_whole_window";

HWND watchedWindow = nullptr;
// Only a window that had an X window to lose is looked at.
bool underWine = false;
bool windowDestroyed = false;

}  // namespace

void WatchDisplayOf(GLFWwindow* window, void (*)())
{
    watchedWindow = glfwGetWin32Window(window);
    underWine = GetPropW(watchedWindow, wineXWindowProperty) != nullptr;
    windowDestroyed = false;
}

bool WatchedWindowDestroyed()
{
    if (!underWine || windowDestroyed)
        return windowDestroyed;
    // Wine takes in what the X server says only while the thread looks at its messages; looking
    // leaves them queued for the window library.
    MSG message;
    PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE);
    windowDestroyed = GetPropW(watchedWindow, wineXWindowProperty) == nullptr;
    return windowDestroyed;
}

void StopWatchingDisplay()
{
    watchedWindow = nullptr;
    underWine = false;
    windowDestroyed = false;
}
