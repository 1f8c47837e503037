// The frames the GL layer is compared on, drawn by the show's own code through whichever GL the
// program is built against, and written out as binary PPM pictures.
#pragma once

#include <string>
#include <vector>

// One frame of the show: its name, its show time and the music level it is drawn with, whether
// it is drawn as into a wider window, between black bars, and the scale of what the show sizes
// in pixels (the points), 1 in an 800 x 600 window.
struct ShowFrame {
    std::string name;
    float time;
    float level;
    bool letterboxed;
    float pixelScale;
};

// Reads frames from arguments of the form name:time:level, each followed by any of the options
// :letterboxed and :scale=S; false when one is not of that form.
bool ParseShowFrames(int argc, char** argv, int first, std::vector<ShowFrame>& frames);

// Reads the current frame's RGB pixels, rows bottom-up, after drawing all that was sent.
using FrameReader = void (*)(int width, int height, unsigned char* rgb);

// With a current GL context of the show's 800x600: sets up the show's GL state, runs the
// loading sequence and the warm-up frame, then writes directory/loading.ppm (the loading picture
// with the bar half full, as the loading screen shows it) and directory/<name>.ppm for each frame.
// Returns the process's exit code.
int DrawShowFrames(const std::string& directory, const std::vector<ShowFrame>& frames,
                   FrameReader readFrame);
