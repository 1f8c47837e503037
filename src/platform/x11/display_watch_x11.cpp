// Watching the X display through Xlib's process-wide error handlers, put in front of the ones
// there before (GLFW sets its own only while it creates a window).
#include "platform/display_watch.h"

#include <GLFW/glfw3.h>
#define GLFW_EXPOSE_NATIVE_X11
#define GLFW_EXPOSE_NATIVE_GLX
#include <GLFW/glfw3native.h>

namespace {

void (*brokenConnection)() = nullptr;
XErrorHandler laterErrorHandler = nullptr;
XIOErrorHandler laterIOErrorHandler = nullptr;
bool watching = false;
// Kept past the window, for errors that come while the library cleans up.
XID watchedWindow = 0, watchedGlxWindow = 0;
bool windowDestroyed = false;

// Called with the connection already broken: Xlib ends the process should this return.
int EndForBrokenConnection(Display*)
{
    brokenConnection();
    return 0;
}

// Nothing may be asked of the server from here, so the loss is only noted. Once it is known,
// every error about the window is expected.
int NoteErrorOnTheWindow(Display* display, XErrorEvent* event)
{
    const bool aboutTheWindow =
        event->resourceid == watchedWindow || event->resourceid == watchedGlxWindow;
    const bool saysItIsGone = event->error_code == BadWindow || event->error_code == BadDrawable;
    if (aboutTheWindow && (saysItIsGone || windowDestroyed)) {
        windowDestroyed = true;
        return 0;
    }
    return laterErrorHandler ? laterErrorHandler(display, event) : 0;
}

}  // namespace

void WatchDisplayOf(GLFWwindow* window, void (*onBrokenConnection)())
{
    brokenConnection = onBrokenConnection;
    watchedWindow = glfwGetX11Window(window);
    watchedGlxWindow = glfwGetGLXWindow(window);
    windowDestroyed = false;
    if (!watching) {
        laterErrorHandler = XSetErrorHandler(NoteErrorOnTheWindow);
        laterIOErrorHandler = XSetIOErrorHandler(EndForBrokenConnection);
        watching = true;
    }
}

bool WatchedWindowDestroyed()
{
    return windowDestroyed;
}

void StopWatchingDisplay()
{
    if (!watching)
        return;
    XSetErrorHandler(laterErrorHandler);
    XSetIOErrorHandler(laterIOErrorHandler);
    watching = false;
    watchedWindow = watchedGlxWindow = 0;
    windowDestroyed = false;
}
