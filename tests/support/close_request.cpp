// Finds a window by its title, sends it what a window manager sends when the viewer closes it or
// destroys it as another client, and sees whether it is on the screen.
#include "tests/support/close_request.h"

#include <X11/Xlib.h>

#include <cstring>

namespace {

// Other tests' windows come and go on the same server while the tree is walked; a window gone
// between the listing and the look is simply not the one searched for.
int IgnoreVanishedWindow(Display*, XErrorEvent*)
{
    return 0;
}

Window FindInTree(Display* display, Window parent, const char* title)
{
    Window root, itsParent, *children = nullptr;
    unsigned count = 0;
    if (!XQueryTree(display, parent, &root, &itsParent, &children, &count))
        return 0;
    Window found = 0;
    for (unsigned i = 0; i < count && !found; ++i) {
        char* name = nullptr;
        if (XFetchName(display, children[i], &name) && name) {
            if (std::strcmp(name, title) == 0)
                found = children[i];
            XFree(name);
        }
        if (!found)
            found = FindInTree(display, children[i], title);
    }
    if (children)
        XFree(children);
    return found;
}

}  // namespace

Window FindWindowByTitle(Display* display, Window parent, const char* title)
{
    XSync(display, False);
    const XErrorHandler previous = XSetErrorHandler(IgnoreVanishedWindow);
    const Window found = FindInTree(display, parent, title);
    XSync(display, False);
    XSetErrorHandler(previous);
    return found;
}

bool SendCloseRequest(const char* windowTitle)
{
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return false;
    Window window = FindWindowByTitle(display, DefaultRootWindow(display), windowTitle);
    if (window) {
        XEvent event = {};
        event.xclient.type = ClientMessage;
        event.xclient.window = window;
        event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
        event.xclient.format = 32;
        event.xclient.data.l[0] =
            static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
        event.xclient.data.l[1] = CurrentTime;
        XSendEvent(display, window, False, NoEventMask, &event);
        XSync(display, False);
    }
    XCloseDisplay(display);
    return window != 0;
}

bool DestroyWindowByTitle(const char* windowTitle)
{
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return false;
    const Window window = FindWindowByTitle(display, DefaultRootWindow(display), windowTitle);
    if (window) {
        XDestroyWindow(display, window);
        XSync(display, False);
    }
    XCloseDisplay(display);
    return window != 0;
}

bool IsWindowShown(const char* windowTitle)
{
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return false;
    Window window = FindWindowByTitle(display, DefaultRootWindow(display), windowTitle);
    XWindowAttributes attributes = {};
    const bool shown = window && XGetWindowAttributes(display, window, &attributes) &&
                       attributes.map_state == IsViewable;
    XCloseDisplay(display);
    return shown;
}
