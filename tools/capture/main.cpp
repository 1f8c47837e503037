// zizidi-capture: renders the show offline at a fixed frame rate into a video with its music.
#include <csignal>
#include <cstdio>
#include <string>

#include "tools/capture/capture_options.h"
#include "tools/capture/capture_output.h"
#include "tools/capture/music_decoder.h"
#include "tools/capture/music_level.h"
#include "tools/capture/offscreen_show.h"
#include "tools/capture/progress_line.h"
#include "tools/capture/show_clock.h"

namespace {

constexpr const char* musicPath = "./data/zelk-zizidi.ogg";
constexpr int exitFailed = 1;
constexpr int exitBadOptions = 2;

int Fail(const std::string& message, int code)
{
    std::fprintf(stderr, "zizidi-capture: %s\n", message.c_str());
    return code;
}

}  // namespace

int main(int argc, char** argv)
{
    CaptureOptions options;
    std::string error;
    if (!ParseCaptureOptions(argc, argv, options, error))
        return Fail(error + " (try --help)", exitBadOptions);
    if (options.help) {
        std::fputs(CaptureUsage().c_str(), stdout);
        return 0;
    }
    FrameRange range;
    if (!SelectFrames(options.from, options.to, options.fps, range, error))
        return Fail(error, exitBadOptions);

    // A dead ffmpeg shows as a failed write, reported with the rest, not as a silent exit.
    std::signal(SIGPIPE, SIG_IGN);

    DecodedMusic music;
    if (!DecodeMusic(musicPath, music, error))
        return Fail(error, exitFailed);
    OffscreenShow show;
    if (!show.Open(error))
        return Fail(error, exitFailed);
    CaptureOutput output;
    if (!output.Start(options, music, range, error))
        return Fail(error, exitFailed);

    show.Load();
    std::printf("Capturing %.3f s to %.3f s of video at %d fps into %s\n",
                double(range.first) / options.fps, double(range.end) / options.fps, options.fps,
                output.Description().c_str());
    std::fflush(stdout);

    ProgressLine progress(stderr, range.end - range.first);
    for (int64_t frame = range.first; frame < range.end; ++frame) {
        const int64_t played = MusicFrameOfFrame(frame, options.fps);
        const auto& pixels = show.Render(ShowTimeOfFrame(frame, options.fps),
                                         LevelAt(music, played), static_cast<unsigned>(played));
        if (!output.WriteFrame(pixels.data(), error))
            return Fail(error, exitFailed);
        progress.FrameDone();
    }
    progress.Finish();

    // The video is complete before the window goes, so a display lost by now cannot cost it.
    if (!output.Finish(error))
        return Fail(error, exitFailed);
    show.Close();
    return 0;
}
