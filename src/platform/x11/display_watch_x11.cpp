// Watching the X display through Xlib's process-wide error handlers, put in front of the ones
// there before (GLFW sets its own only while it creates a window).
#include "platform/display_watch.h"

#include <GLFW/glfw3.h>
#define GLFW_EXPOSE_NATIVE_X11
#define GLFW_EXPOSE_NATIVE_GLX
#include <GLFW/glfw3native.h>

namespace {

// Everything the watch keeps between its calls; Xlib's handlers, which are given no argument of
// ours, reach the one instance below.
struct DisplayWatch {
    void (*brokenConnection)() = nullptr;
    XErrorHandler laterErrorHandler = nullptr;
    XIOErrorHandler laterIOErrorHandler = nullptr;
    bool watching = false;
    // Kept past the window, for errors that come while the library cleans up.
    XID watchedWindow = 0;
    XID watchedGlxWindow = 0;
    bool windowDestroyed = false;
};

DisplayWatch watch;

// Called with the connection already broken: Xlib ends the process should this return.
int EndForBrokenConnection(Display*)
{
    watch.brokenConnection();
    return 0;
}

// Nothing may be asked of the server from here, so the loss is only noted. Once it is known,
// every error about the window is expected.
int NoteErrorOnTheWindow(Display* display, XErrorEvent* event)
{
    const bool aboutTheWindow = event->resourceid == watch.watchedWindow ||
                                event->resourceid == watch.watchedGlxWindow;
    const bool saysItIsGone = event->error_code == BadWindow || event->error_code == BadDrawable;
    if (aboutTheWindow && (saysItIsGone || watch.windowDestroyed)) {
        watch.windowDestroyed = true;
        return 0;
    }
    return watch.laterErrorHandler ? watch.laterErrorHandler(display, event) : 0;
}

}  // namespace

void WatchDisplayOf(GLFWwindow* window, void (*onBrokenConnection)())
{
    watch.brokenConnection = onBrokenConnection;
    watch.watchedWindow = glfwGetX11Window(window);
    watch.watchedGlxWindow = glfwGetGLXWindow(window);
    watch.windowDestroyed = false;
    if (!watch.watching) {
        watch.laterErrorHandler = XSetErrorHandler(NoteErrorOnTheWindow);
        watch.laterIOErrorHandler = XSetIOErrorHandler(EndForBrokenConnection);
        watch.watching = true;
    }
}

bool WatchedWindowDestroyed()
{
    return watch.windowDestroyed;
}

void StopWatchingDisplay()
{
    if (!watch.watching)
        return;
    XSetErrorHandler(watch.laterErrorHandler);
    XSetIOErrorHandler(watch.laterIOErrorHandler);
    watch.watching = false;
    watch.watchedWindow = watch.watchedGlxWindow = 0;
    watch.windowDestroyed = false;
}
