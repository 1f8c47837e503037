// zizidi-capture: renders the show offline at a fixed frame rate into a video with its music.
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <optional>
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
#include "programs/capture/offscreen_show.h"
#include "programs/capture/progress_line.h"
#include "timeline/music_level.h"
#include "timeline/offline_frames.h"

namespace {

constexpr char programName[] = "zizidi-capture";
constexpr int exitFailed = 1;
constexpr int exitBadOptions = 2;
// The window library's shutdown waits for the X server; one that no longer answers must not
// keep a finished capture from ending.
constexpr std::chrono::seconds closeLimit{5};

// The exit code of a step that ends the capture early; none when the capture goes on.
using EarlyExit = std::optional<int>;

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
        std::printf("; %+.1f dB, %d peaks limited: %.1f LUFS, true peak %.1f dBTP\n", mastered.gain,
                    mastered.limitedPeaks, mastered.after.integrated, mastered.after.truePeak);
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
        std::fputs(
            "zizidi-capture: the display did not answer at the end; the output is complete\n",
            stderr);
        EndByStopSignal();
        _exit(exitCode);
    }).detach();
    show.Close();
}

// Reads the options and the frames they select; ends early for help or options it cannot use.
EarlyExit ReadOptions(int argc, char** argv, CaptureOptions& options, FrameRange& range)
{
    std::string error;
    if (!ParseCaptureOptions(argc, argv, options, error))
        return Fail(error + " (try --help)", exitBadOptions);
    if (options.help) {
        std::fputs(CaptureUsage().c_str(), stdout);
        return StandardOutputWritten(programName) ? 0 : exitFailed;
    }
    if (!SelectFrames(options.from, options.to, options.fps, range, error))
        return Fail(error, exitBadOptions);
    const std::string sizeProblem = OutputSizeProblem(options);
    if (!sizeProblem.empty()) {
        return Fail("cannot encode a " + std::to_string(options.width) + "x" +
                        std::to_string(options.height) + " frame: " + sizeProblem +
                        "; choose a smaller --size",
                    exitBadOptions);
    }
    return std::nullopt;
}

// Ctrl+C, SIGTERM and SIGHUP end the capture after the frame in progress, with what was made
// written out in full. Caught first, so that no library started later takes them over.
void CatchSignals()
{
    CatchStopSignals();
    // A dead ffmpeg shows as a failed write, reported with the rest, not as a silent exit.
    std::signal(SIGPIPE, SIG_IGN);
}

EarlyExit OpenShow(OffscreenShow& show, const CaptureOptions& options)
{
    std::string error;
    switch (show.Open(options.width, options.height, error)) {
    case OffscreenTarget::Outcome::ready:
        break;
    case OffscreenTarget::Outcome::sizeRefused:
        return Fail(error + "; choose a smaller --size", exitBadOptions);
    case OffscreenTarget::Outcome::unavailable:
        return Fail(error, exitFailed);
    }
    return std::nullopt;
}

// The whole decoded track; a stop request ends the process here, before the first frame.
EarlyExit TakeMusic(MusicDecoding& decoding, DecodedMusic& music)
{
    std::string error;
    const MusicDecoding::Outcome decoded = decoding.Wait(music, error);
    if (decoded == MusicDecoding::Outcome::stopped || StopRequested()) {
        std::fputs("zizidi-capture: stopped before the first frame\n", stderr);
        EndByStopSignal();
    }
    if (decoded == MusicDecoding::Outcome::failed)
        return Fail(error, exitFailed);
    return std::nullopt;
}

// Starts the video with its music and says what it will hold.
EarlyExit StartOutput(CaptureOutput& output, const DecodedMusic& music,
                      const CaptureOptions& options, const FrameRange& range)
{
    std::string error;
    // The drawing reads the levels of the track as it is; only the video's sound is mastered.
    if (!output.Start(MasterMusic(music, options), range, error))
        return Fail(error, exitFailed);

    std::printf("Capturing %.3f s to %.3f s of video, %dx%d at %d fps, into %s\n",
                double(range.first) / options.fps, double(range.end) / options.fps, options.width,
                options.height, options.fps, output.Description().c_str());
    std::fflush(stdout);
    return std::nullopt;
}

// Hands the oldest drawn frame to the output; false, with the reason in error, when the driver
// or the output fails.
bool WriteOldestFrame(OffscreenShow& show, CaptureOutput& output, ProgressLine& progress,
                      std::string& error)
{
    const unsigned char* pixels = show.TakeFrame();
    if (!pixels) {
        error = "the GL driver did not hand over a drawn frame";
        return false;
    }
    const bool written = output.WriteFrame(pixels, error);
    show.ReleaseFrame();
    progress.FrameDone();
    return written;
}

// Draws the range's frames and writes every one drawn; frame ends where the drawing stopped: at
// the range's end, or earlier after a stop request.
EarlyExit DrawAndWriteFrames(OffscreenShow& show, CaptureOutput& output, const DecodedMusic& music,
                             const CaptureOptions& options, const FrameRange& range, int64_t& frame)
{
    std::string error;
    ProgressLine progress(stderr, range.end - range.first);
    // Frame N is taken once frame N + 1 is drawn: a driver that reads back asynchronously does so
    // while the next frame is drawn, and the encoder works on N while N + 2 is drawn.
    for (frame = range.first; frame < range.end && !StopRequested(); ++frame) {
        show.Draw(OfflineFrameInputs(music, frame, options.fps));
        if (show.FramesWaiting() == OffscreenTarget::slotCount &&
            !WriteOldestFrame(show, output, progress, error))
            return FailOrStop(error, output);
    }
    while (show.FramesWaiting() > 0) {
        if (!WriteOldestFrame(show, output, progress, error))
            return FailOrStop(error, output);
    }
    progress.Finish();
    return std::nullopt;
}

// Completes the video, says how far a stopped capture came, and closes the show.
int Finish(OffscreenShow& show, CaptureOutput& output, const CaptureOptions& options,
           const FrameRange& range, int64_t frame)
{
    std::string error;
    // The video is complete before the window goes, so a display lost by now cannot cost it.
    if (!output.Finish(error))
        return FailOrStop(error, output);
    if (StopRequested()) {
        std::fprintf(stderr,
                     "zizidi-capture: stopped after %lld of %lld frames, up to %.3f s of video, "
                     "all of them written\n",
                     static_cast<long long>(frame - range.first),
                     static_cast<long long>(range.end - range.first), double(frame) / options.fps);
    }
    // The output is kept whole even when the lines about it were lost; the exit code says they were.
    const int exitCode = StandardOutputWritten(programName) ? 0 : exitFailed;
    CloseWithin(show, closeLimit, exitCode);
    EndByStopSignal();
    return exitCode;
}

}  // namespace

int main(int argc, char** argv)
{
    UseStartingConsole();
    CaptureOptions options;
    FrameRange range;
    if (const EarlyExit code = ReadOptions(argc, argv, options, range))
        return *code;
    CaptureOutput output(options);
    std::string error;
    if (!output.Prepare(error))
        return Fail("cannot write the output: " + error, exitBadOptions);
    CatchSignals();

    // The track is decoded while the show loads its pictures; neither needs the other.
    MusicDecoding decoding(dataFiles::music);
    OffscreenShow show;
    if (const EarlyExit code = OpenShow(show, options))
        return *code;
    show.Load();
    DecodedMusic music;
    if (const EarlyExit code = TakeMusic(decoding, music))
        return *code;
    if (const EarlyExit code = StartOutput(output, music, options, range))
        return *code;

    int64_t frame = 0;
    if (const EarlyExit code = DrawAndWriteFrames(show, output, music, options, range, frame))
        return *code;
    return Finish(show, output, options, range, frame);
}
