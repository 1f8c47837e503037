// Where the show's 4:3 picture lies in a captured frame of any size, and how much larger it is
// drawn than in the show's own 800x600 window.
#pragma once

constexpr int showWidth = 800;
constexpr int showHeight = 600;

// A rectangle of the frame in GL's window coordinates, counted from the lower left corner.
struct PictureArea {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool FillsFrame(int frameWidth, int frameHeight) const
    {
        return x == 0 && y == 0 && width == frameWidth && height == frameHeight;
    }
};

// The largest 4:3 rectangle the frame holds, centred; a 4:3 frame is filled exactly.
PictureArea CentredPicture(int frameWidth, int frameHeight);

// The factor by which anything measured in pixels grows, so that the picture looks as it does in
// the show's window, only sharper: exactly 1 at the show's own size.
float PixelScale(const PictureArea& picture);
