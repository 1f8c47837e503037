// Parses the capture program's options with getopt_long; every value is checked in full,
// nothing is guessed.
#include "programs/capture/capture_options.h"

#include <limits>
#include <vector>

#include "cli/long_options.h"
#include "cli/number_text.h"

namespace {

// WxH with both sides even and within the bounds.
bool ParseSize(const std::string& text, int& width, int& height)
{
    // Both sides are parsed into locals first, so a refused size leaves width and height as they
    // were: "1280x721" lies within the bounds, but 721 % 2 is 1, so the earlier size stays.
    int parsedWidth = 0, parsedHeight = 0;
    if (!ParseWholeNumberPair(text, minSide, maxSide, parsedWidth, parsedHeight) ||
        parsedWidth % 2 != 0 || parsedHeight % 2 != 0)
        return false;
    width = parsedWidth;
    height = parsedHeight;
    return true;
}

// A target in LUFS within the bounds, or "off" for none.
bool ParseLoudness(const std::string& text, std::optional<double>& loudness)
{
    // An empty optional means no target, so "off" has to clear the default that CaptureOptions
    // starts with; merely leaving loudness alone would keep that default.
    if (text == "off") {
        loudness.reset();
        return true;
    }
    double parsed = 0.0;
    if (!ParseDecimalNumber(text, lowestLoudness, highestLoudness, parsed))
        return false;
    loudness = parsed;
    return true;
}

}  // namespace

// The table tells TakeLongOptions which options exist, and take stores each value or returns a
// message, empty when the value is accepted. Values go straight into options, so after a false
// return it may already hold those that came before the bad argument.
bool ParseCaptureOptions(int argc, const char* const* argv, CaptureOptions& options,
                         std::string& error)
{
    // The enumerators double as indexes into table, so both lists must keep the same order: crf is
    // 5 and table[5] is "crf". A new option goes into the same place in both, or values land in
    // the wrong field.
    enum { fps, out, from, to, size, crf, frames, help, loudness };
    // The flag beside each name is true where take uses a value; frames and help only switch
    // something on.
    const std::vector<LongOption> table = {{"fps", true},     {"out", true},   {"from", true},
                                           {"to", true},      {"size", true},  {"crf", true},
                                           {"frames", false}, {"help", false}, {"loudness", true}};
    const auto take = [&options, &table](int option, const std::string& value) -> std::string {
        if (option == help) {
            options.help = true;
        } else if (option == frames) {
            options.forceFrames = true;
        } else if (option == fps) {
            if (!ParseWholeNumber(value, 1, maxFps, options.fps)) {
                return "--fps wants a whole number from 1 to " + std::to_string(maxFps) +
                       ", not '" + value + "'";
            }
        } else if (option == size) {
            if (!ParseSize(value, options.width, options.height)) {
                return "--size wants WIDTHxHEIGHT, each an even number from " +
                       std::to_string(minSide) + " to " + std::to_string(maxSide) + ", not '" +
                       value + "'";
            }
        } else if (option == crf) {
            if (!ParseWholeNumber(value, minCrf, maxCrf, options.crf)) {
                return "--crf wants a whole number from " + std::to_string(minCrf) + " to " +
                       std::to_string(maxCrf) + ", not '" + value + "'";
            }
        } else if (option == loudness) {
            if (!ParseLoudness(value, options.loudness)) {
                // The bounds are doubles; the casts make the message read -70 and -1 instead of
                // -70.000000 and -1.000000.
                return "--loudness wants LUFS from " + std::to_string(int(lowestLoudness)) +
                       " to " + std::to_string(int(highestLoudness)) + " or 'off', not '" + value +
                       "'";
            }
        } else if (option == out) {
            // An empty out stands for the default name later on, so an empty path is refused here
            // instead of quietly becoming that default.
            if (value.empty())
                return "--out wants a path";
            options.out = value;
        } else {
            // Only from and to reach this branch. A new option needs a branch of its own above it,
            // or its value would be read as seconds and stored in options.to.
            double seconds = 0.0;
            if (!ParseDecimalNumber(value, 0.0, std::numeric_limits<double>::max(), seconds)) {
                // One message serves both options, with the name looked up by index: "--from" for
                // 2, "--to" for 3.
                return std::string("--") + table[option].name +
                       " wants seconds of video time (0 or more), not '" + value + "'";
            }
            if (option == from)
                options.from = seconds;
            else
                options.to = seconds;
        }
        return "";
    };
    if (!TakeLongOptions(argc, argv, table, take, error))
        return false;
    // This waits until the whole command line is read, because --from and --to may come in either
    // order. Equal times are refused too, as they leave nothing to render: with from at its
    // default 0, "--to 0" fails. Without --to there is nothing to compare.
    if (options.to && *options.to <= options.from) {
        error = "--to must be later than --from";
        return false;
    }
    return true;
}

std::string CaptureUsage()
{
    // Size, rate and quality figures come from the constants, so they follow a change there. The
    // default file names and the loudness default are plain text and must be edited here as well.
    return "Usage: zizidi-capture [options]\n"
           "Renders the show offline at a fixed frame rate with its music.\n"
           "Run it from the directory that holds data/.\n"
           "\n"
           "  --size WxH   frame size in pixels, even numbers (default " +
           std::to_string(defaultWidth) + "x" + std::to_string(defaultHeight) +
           "); the show is\n"
           "               drawn at that size, 4:3, centred between black bars when the\n"
           "               frame is wider or taller\n"
           "  --fps N      frames per second, 1 to " +
           std::to_string(maxFps) + " (default " + std::to_string(offlineFps) +
           ")\n"
           "  --crf N      H.264 quality, " +
           std::to_string(minCrf) + " (best) to " + std::to_string(maxCrf) + " (default " +
           std::to_string(defaultCrf) +
           ")\n"
           "  --out PATH   the video file (default zizidi.mp4): H.264 High with AAC at\n"
           "               320 kbit/s, or with lossless FLAC when PATH ends in .mkv; with\n"
           "               PNG frames the directory for them (default zizidi-frames)\n"
           "  --from S     first second of video to render (default 0)\n"
           "  --to S       second of video to stop before (default: the show's end)\n"
           "  --frames     write PNG frames and music.wav even when ffmpeg is installed\n"
           "  --loudness L the music's integrated loudness in LUFS (default -14, as video\n"
           "               sites play it), reached by one gain with the true peak kept at\n"
           "               or under -1 dBTP; 'off' keeps the track's own level\n"
           "  --help       show this text\n"
           "\n"
           "Without ffmpeg on PATH the program writes PNG frames and music.wav. A video\n"
           "gets a poster picture beside it: its first frame, as NAME.png.\n"
           "Exit codes: 0 done, 1 the capture failed or what it printed could not be\n"
           "written (a finished video is kept), 2 bad options, an output that cannot be\n"
           "made there, or a size the GL driver cannot render.\n";
}
