// The video frame to show time and music position mapping.
#include "timeline/show_clock.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// Seconds given on the command line rarely land exactly on n / fps in binary; this much slack
// keeps 3.2 s at 60 fps on frame 192 instead of 193.
constexpr double frameTolerance = 1e-6;

int64_t FirstFrameAtOrAfter(double seconds, int fps)
{
    return static_cast<int64_t>(std::ceil(seconds * fps - frameTolerance));
}

}  // namespace

float ShowTimeOfFrame(int64_t frame, int fps)
{
    return static_cast<float>(clockAtPlaybackStart + static_cast<double>(frame) / fps);
}

int64_t ShownFrameCount(int fps)
{
    int64_t count = static_cast<int64_t>((showEndTime - clockAtPlaybackStart) * fps);
    while (count > 0 && ShowTimeOfFrame(count - 1, fps) > showEndTime)
        --count;
    while (!(ShowTimeOfFrame(count, fps) > showEndTime))
        ++count;
    return count;
}

int64_t MusicFrameOfFrame(int64_t frame, int fps)
{
    return frame * musicFramesPerSecond / fps;
}

bool SelectFrames(double from, std::optional<double> to, int fps, FrameRange& range,
                  std::string& error)
{
    const int64_t shown = ShownFrameCount(fps);
    // A time past the show's end stands for its end; one converted as it is would not fit the
    // frame count (1e300 s), and the range would start somewhere before the first frame.
    const double end = double(shown) / fps;
    range.first = FirstFrameAtOrAfter(std::min(from, end), fps);
    range.end = to ? std::min(shown, FirstFrameAtOrAfter(std::min(*to, end), fps)) : shown;
    if (range.first >= range.end) {
        char message[160];
        std::snprintf(message, sizeof message,
                      "the chosen range holds no frame: the show has %lld frames (%.3f s of "
                      "video) at %d fps",
                      static_cast<long long>(shown), double(shown) / fps, fps);
        error = message;
        return false;
    }
    return true;
}
