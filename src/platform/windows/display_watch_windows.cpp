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

// Everything the watch keeps between its calls: the window it looks at and what it has seen.
struct DisplayWatch {
    HWND watchedWindow = nullptr;
    // Only a window that had an X window to lose is looked at.
    bool underWine = false;
    bool windowDestroyed = false;
};

DisplayWatch watch;

}  // namespace

void WatchDisplayOf(GLFWwindow* window, void (*)())
{
    watch.watchedWindow = glfwGetWin32Window(window);
    watch.underWine = GetPropW(watch.watchedWindow, wineXWindowProperty) != nullptr;
    watch.windowDestroyed = false;
}

bool WatchedWindowDestroyed()
{
    if (!watch.underWine || watch.windowDestroyed)
        return watch.windowDestroyed;
    // Wine takes in what the X server says only while the thread looks at its messages; looking
    // leaves them queued for the window library.
    MSG message;
    PeekMessageW(&message, nullptr, 0, 0, PM_NOREMOVE);
    watch.windowDestroyed = GetPropW(watch.watchedWindow, wineXWindowProperty) == nullptr;
    return watch.windowDestroyed;
}

void StopWatchingDisplay()
{
    watch.watchedWindow = nullptr;
    watch.underWine = false;
    watch.windowDestroyed = false;
}
