// Parses the capture program's options; every value is checked in full, nothing is guessed.
#include "tools/capture/capture_options.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>

namespace {

// The upper bound is maxFps, so this suits only --fps. value is left alone on failure.
bool ParseWholeInt(const char* text, int& value)
{
    char* end = nullptr;
    // strtol sets errno on overflow but never clears it, so an older error would otherwise refuse
    // a good number.
    errno = 0;
    const long parsed = std::strtol(text, &end, 10);
    // The range is checked while the number is still a long, so the cast below cannot change it.
    // "29.97" stops at the point and is refused.
    if (errno != 0 || end == text || *end != '\0' || parsed < 1 || parsed > maxFps)
        return false;
    value = static_cast<int>(parsed);
    return true;
}

bool ParseSeconds(const char* text, double& value)
{
    char* end = nullptr;
    errno = 0;
    const double parsed = std::strtod(text, &end);
    // strtod reads "inf" and "nan" without setting errno, hence the isfinite test.
    if (errno != 0 || end == text || *end != '\0' || !std::isfinite(parsed) || parsed < 0)
        return false;
    value = parsed;
    return true;
}

}  // namespace

// Options are stored as they are read, so after false the struct may hold some of them. A repeated
// option keeps its last value.
bool ParseCaptureOptions(int argc, const char* const* argv, CaptureOptions& options,
                         std::string& error)
{
    for (int i = 1; i < argc; ++i) {
        const std::string name = argv[i];
        if (name == "--help") {
            // Parsing goes on, so a bad argument after --help still makes the call fail.
            options.help = true;
            continue;
        }
        if (name == "--frames") {
            options.forceFrames = true;
            continue;
        }
        // Tested before looking for a value, so a mistyped last option is reported as unknown, not
        // as lacking a value.
        if (name != "--fps" && name != "--out" && name != "--from" && name != "--to") {
            error = "unknown option '" + name + "'";
            return false;
        }
        if (i + 1 >= argc) {
            error = name + " needs a value";
            return false;
        }
        // Taken even when it starts with a dash, so "--from -1" gets the message about seconds.
        const char* value = argv[++i];
        if (name == "--fps") {
            if (!ParseWholeInt(value, options.fps)) {
                error = "--fps wants a whole number from 1 to " + std::to_string(maxFps) +
                        ", not '" + value + "'";
                return false;
            }
        } else if (name == "--out") {
            // An empty path in options.out means the default output, so it cannot be given
            // explicitly.
            if (*value == '\0') {
                error = "--out wants a path";
                return false;
            }
            options.out = value;
        } else {
            double seconds = 0.0;
            if (!ParseSeconds(value, seconds)) {
                error = name + " wants seconds of video time (0 or more), not '" + value + "'";
                return false;
            }
            if (name == "--from")
                options.from = seconds;
            else
                options.to = seconds;
        }
    }
    // Checked after the loop so that --from and --to may come in either order. Equal times are
    // refused too, since --to is exclusive; "--to 0" therefore fails against the default --from of
    // 0.
    if (options.to && *options.to <= options.from) {
        error = "--to must be later than --from";
        return false;
    }
    return true;
}

std::string CaptureUsage()
{
    return "Usage: zizidi-capture [options]\n"
           "Renders the show offline at a fixed frame rate, 800x600, with its music.\n"
           "Run it from the directory that holds data/.\n"
           "\n"
           "  --fps N      frames per second, 1 to " + std::to_string(maxFps) + " (default " +
           std::to_string(defaultFps) + ")\n"
           "  --out PATH   the video file (default zizidi.mp4), or with PNG frames the\n"
           "               directory for them (default zizidi-frames)\n"
           "  --from S     first second of video to render (default 0)\n"
           "  --to S       second of video to stop before (default: the show's end)\n"
           "  --frames     write PNG frames and music.wav even when ffmpeg is installed\n"
           "  --help       show this text\n"
           "\n"
           "Without ffmpeg on PATH the program writes PNG frames and music.wav.\n"
           "Exit codes: 0 done, 1 the capture failed, 2 bad options.\n";
}
