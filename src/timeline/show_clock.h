// How a captured video's frames map onto the live show's clock and the music.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "facts/show_facts.h"
#include "timeline/music_clock.h"

// The frame rate of a rendering made offline unless another is asked for: the capture's default,
// and the rate at which the web page's still frames are chosen.
constexpr int offlineFps = 60;

// The show time of video frame n, rounded to a float as the live frame loop rounds its clock.
float ShowTimeOfFrame(int64_t frame, int fps);
// Frames the show draws at this rate: every frame up to the last whose time is not past the end.
int64_t ShownFrameCount(int fps);
// Sample frames played when video frame n is shown: floor(n / fps x 44100), exactly.
int64_t MusicFrameOfFrame(int64_t frame, int fps);

// The video frames [first, end) whose times v satisfy from <= v < to, cut at the show's end.
struct FrameRange {
    int64_t first = 0;
    int64_t end = 0;
};

// Selects the frames for --from/--to in seconds of video time; no to means the show's end.
// False with a message when the range holds no frame of the show.
bool SelectFrames(double from, std::optional<double> to, int fps, FrameRange& range,
                  std::string& error);
