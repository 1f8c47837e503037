// Reads the screen and window sizes straight from the X server, as a screenshot tool does.
#include "tests/e2e/screen_grab.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include "tests/support/close_request.h"

// Copies pixels from the X server's root window into a packed array of RGB bytes, which the
// counting functions then read through At without further contact with the server. The default
// grab passes an empty area, which is taken as the whole screen. Window sizes are looked up
// separately, over a connection of their own.
ScreenGrab::ScreenGrab() : ScreenGrab(ScreenArea{}) {}

ScreenGrab::ScreenGrab(const ScreenArea& area)
{
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return;
    const Window root = DefaultRootWindow(display);
    XWindowAttributes attributes;
    XGetWindowAttributes(display, root, &attributes);
    // An empty area stands for the whole screen.
    const bool whole = area.width <= 0 || area.height <= 0;
    // A given area must lie inside the root window, or XGetImage raises an X error.
    const ScreenArea read = whole ? ScreenArea{0, 0, attributes.width, attributes.height} : area;
    XImage* image =
        XGetImage(display, root, read.x, read.y, read.width, read.height, AllPlanes, ZPixmap);
    if (image) {
        columns = read.width;
        rows = read.height;
        rgb.reserve(static_cast<size_t>(columns) * rows * 3);
        for (int y = 0; y < rows; ++y) {
            for (int x = 0; x < columns; ++x) {
                // The 24-bit TrueColor layout of the tests' Xvfb screens.
                const unsigned long pixel = XGetPixel(image, x, y);
                // Each mask keeps one channel and the shift brings it down to 0..255: 0xFF8000
                // becomes 255, 128, 0.
                rgb.push_back(static_cast<std::uint8_t>((pixel & image->red_mask) >> 16));
                rgb.push_back(static_cast<std::uint8_t>((pixel & image->green_mask) >> 8));
                rgb.push_back(static_cast<std::uint8_t>(pixel & image->blue_mask));
            }
        }
        XDestroyImage(image);
    }
    XCloseDisplay(display);
}

namespace {

template <typename Test>
int CountIn(const ScreenGrab& screen, const ScreenArea& area, Test test)
{
    int count = 0;
    // The right and bottom edges are exclusive, and an empty area counts 0. The area must lie
    // within the grab.
    for (int y = area.y; y < area.y + area.height; ++y)
        for (int x = area.x; x < area.x + area.width; ++x)
            count += test(screen.At(x, y));
    return count;
}

}  // namespace

int LitPixels(const ScreenGrab& screen, const ScreenArea& area)
{
    return CountIn(screen, area, [](ScreenPixel p) { return p.r != 0 || p.g != 0 || p.b != 0; });
}

int WhitePixels(const ScreenGrab& screen, const ScreenArea& area)
{
    return CountIn(screen, area,
                   [](ScreenPixel p) { return p.r == 255 && p.g == 255 && p.b == 255; });
}

ScreenPixel ScreenGrab::At(int x, int y) const
{
    // Three bytes per pixel, row by row: in a grab 2304 wide, (1024, 32) starts at byte (32 * 2304
    // + 1024) * 3 = 224256. There is no range check.
    const size_t at = (static_cast<size_t>(y) * columns + x) * 3;
    return {rgb[at], rgb[at + 1], rgb[at + 2]};
}

bool FindWindowSize(const std::string& title, int& width, int& height)
{
    Display* display = XOpenDisplay(nullptr);
    if (!display)
        return false;
    const Window window = FindWindowByTitle(display, DefaultRootWindow(display), title.c_str());
    XWindowAttributes attributes;
    // Without a match the attributes are not asked for, and width and height keep the caller's
    // values.
    const bool found = window && XGetWindowAttributes(display, window, &attributes);
    if (found) {
        width = attributes.width;
        height = attributes.height;
    }
    XCloseDisplay(display);
    return found;
}
