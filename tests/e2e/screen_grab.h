// What an X server shows: the whole screen's pixels, and a window's size found by its title.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct ScreenPixel {
    int r = 0, g = 0, b = 0;
};

// A rectangle of the screen, row 0 at the top.
struct ScreenArea {
    int x = 0, y = 0, width = 0, height = 0;
};

class ScreenGrab {
public:
    // Reads the root window of $DISPLAY; empty (0 x 0) when the display cannot be read.
    ScreenGrab();
    // Reads only this area of it, which then starts at 0, 0: quick on a busy machine.
    explicit ScreenGrab(const ScreenArea& area);

    int width() const { return columns; }
    int height() const { return rows; }
    // Row 0 is the top of the screen.
    ScreenPixel At(int x, int y) const;

private:
    int columns = 0;
    int rows = 0;
    std::vector<std::uint8_t> rgb;
};

// The pixels in the area that are not black, and those that are pure white.
int LitPixels(const ScreenGrab& screen, const ScreenArea& area);
int WhitePixels(const ScreenGrab& screen, const ScreenArea& area);

// The size of the window titled title on $DISPLAY; false when there is none.
bool FindWindowSize(const std::string& title, int& width, int& height);
