// zizidi-capture: renders the show offline at a fixed frame rate into a video with its music.
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <unistd.h>

#include "cli/printed_output.h"
#include "facts/data_files.h"
#include "platform/console.h"
#include "platform/stop_signals.h"
#include "programs/capture/capture_options.h"
#include "programs/capture/capture_output.h"
#include "programs/capture/loudness.h"
#include "programs/capture/music_decoder.h"
#include "timeline/music_level.h"
#include "timeline/offline_frames.h"
#include "programs/capture/offscreen_show.h"
#include "programs/capture/progress_line.h"
#include "timeline/show_clock.h"

namespace {

constexpr char programName[] = "zizidi-capture";
constexpr int exitFailed = 1;
constexpr int exitBadOptions = 2;
// The window library's shutdown waits for the X server; one that no longer answers must not
// keep a finished capture from ending.
constexpr std::chrono::seconds closeLimit{5};

int Fail(const std::string& message, int code)
{
    std::fprintf(stderr, "%s: %s\n", programName, message.c_str());
    return code;
}

// A failure while frames are written: the unfinished output goes, and after a stop request the
// capture ends by that signal, as any stop does.
int FailOrStop(const std::string& message, CaptureOutput& output)
{
    output.Discard();
    Fail(message, exitFailed);
    EndByStopSignal();
    return exitFailed;
}

// The music as the video carries it: at the loudness asked for, or as it is.
MasteredMusic MasterMusic(const DecodedMusic& music, const CaptureOptions& options)
{
    const MasteredMusic mastered = options.loudness
                                       ? MasterToLoudness(music.samples, *options.loudness)
                                       : KeepLoudness(music.samples);
    std::printf("Music: %.1f LUFS, true peak %.1f dBTP", mastered.before.integrated,
                mastered.before.truePeak);
    if (options.loudness) {
        std::printf("; %+.1f dB, %d peaks limited: %.1f LUFS, true peak %.1f dBTP\n",
                    mastered.gain, mastered.limitedPeaks, mastered.after.integrated,
                    mastered.after.truePeak);
    } else {
        std::printf(", kept as it is (--loudness off)\n");
    }
    return mastered;
}

// Closes the show's window, or, should the display not answer, ends the process anyway, with the
// exit code it would have had.
void CloseWithin(OffscreenShow& show, std::chrono::seconds limit, int exitCode)
{
    std::thread([limit, exitCode] {
        std::this_thread::sleep_for(limit);
        std::fputs("zizidi-capture: the display did not answer at the end; the output is complete\n",
                   stderr);
        EndByStopSignal();
        _exit(exitCode);
    }).detach();
    show.Close();
}

}  // namespace

int main(int argc, char** argv)
{
    UseStartingConsole();
    CaptureOptions options;
    std::string error;
    if (!ParseCaptureOptions(argc, argv, options, error))
        return Fail(error + " (try --help)", exitBadOptions);
    if (options.help) {
        std::fputs(CaptureUsage().c_str(), stdout);
        return StandardOutputWritten(programName) ? 0 : exitFailed;
    }
    FrameRange range;
    if (!SelectFrames(options.from, options.to, options.fps, range, error))
        return Fail(error, exitBadOptions);
    const std::string sizeProblem = OutputSizeProblem(options);
    if (!sizeProblem.empty()) {
        return Fail("cannot encode a " + std::to_string(options.width) + "x" +
                        std::to_string(options.height) + " frame: " + sizeProblem +
                        "; choose a smaller --size",
                    exitBadOptions);
    }
    CaptureOutput output(options);
    if (!output.Prepare(error))
        return Fail("cannot write the output: " + error, exitBadOptions);

    // Ctrl+C, SIGTERM and SIGHUP end the capture after the frame in progress, with what was made
    // written out in full. Caught first, so that no library started later takes them over.
    CatchStopSignals();
    // A dead ffmpeg shows as a failed write, reported with the rest, not as a silent exit.
    std::signal(SIGPIPE, SIG_IGN);

    // The track is decoded while the show loads its pictures; neither needs the other.
    MusicDecoding decoding(dataFiles::music);
    OffscreenShow show;
    switch (show.Open(options.width, options.height, error)) {
    case OffscreenTarget::Outcome::ready:
        break;
    case OffscreenTarget::Outcome::sizeRefused:
        return Fail(error + "; choose a smaller --size", exitBadOptions);
    case OffscreenTarget::Outcome::unavailable:
        return Fail(error, exitFailed);
    }
    show.Load();
    DecodedMusic music;
    const MusicDecoding::Outcome decoded = decoding.Wait(music, error);
    if (decoded == MusicDecoding::Outcome::stopped || StopRequested()) {
        std::fputs("zizidi-capture: stopped before the first frame\n", stderr);
        EndByStopSignal();
    }
    if (decoded == MusicDecoding::Outcome::failed)
        return Fail(error, exitFailed);
    // The drawing reads the levels of the track as it is; only the video's sound is mastered.
    if (!output.Start(MasterMusic(music, options), range, error))
        return Fail(error, exitFailed);

    std::printf("Capturing %.3f s to %.3f s of video, %dx%d at %d fps, into %s\n",
                double(range.first) / options.fps, double(range.end) / options.fps, options.width,
                options.height, options.fps, output.Description().c_str());
    std::fflush(stdout);

    ProgressLine progress(stderr, range.end - range.first);
    auto writeOldestFrame = [&] {
        const unsigned char* pixels = show.TakeFrame();
        if (!pixels) {
            error = "the GL driver did not hand over a drawn frame";
            return false;
        }
        const bool written = output.WriteFrame(pixels, error);
        show.ReleaseFrame();
        progress.FrameDone();
        return written;
    };
    // Frame N is taken once frame N + 1 is drawn: a driver that reads back asynchronously does so
    // while the next frame is drawn, and the encoder works on N while N + 2 is drawn.
    int64_t frame = range.first;
    for (; frame < range.end && !StopRequested(); ++frame) {
        show.Draw(OfflineFrameInputs(music, frame, options.fps));
        if (show.FramesWaiting() == OffscreenTarget::slotCount && !writeOldestFrame())
            return FailOrStop(error, output);
    }
    while (show.FramesWaiting() > 0) {
        if (!writeOldestFrame())
            return FailOrStop(error, output);
    }
    progress.Finish();

    // The video is complete before the window goes, so a display lost by now cannot cost it.
    if (!output.Finish(error))
        return FailOrStop(error, output);
    if (StopRequested()) {
        std::fprintf(stderr,
                     "zizidi-capture: stopped after %lld of %lld frames, up to %.3f s of video, "
                     "all of them written\n",
                     static_cast<long long>(frame - range.first),
                     static_cast<long long>(range.end - range.first),
                     double(frame) / options.fps);
    }
    // The output is kept whole even when the lines about it were lost; the exit code says they were.
    const int exitCode = StandardOutputWritten(programName) ? 0 : exitFailed;
    CloseWithin(show, closeLimit, exitCode);
    EndByStopSignal();
    return exitCode;
}
