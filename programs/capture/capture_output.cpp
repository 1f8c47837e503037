// Chooses the output, checks its place, hands the music to it and starts the frame sink.
#include "programs/capture/capture_output.h"

#include <cstdio>

#include "programs/capture/ffmpeg_sink.h"
#include "programs/capture/offscreen_target.h"
#include "programs/capture/output_place.h"
#include "programs/capture/png_sink.h"
#include "facts/little_endian.h"

namespace {

// Turns the chosen options into one output, either a video made by ffmpeg with a poster or a
// folder of PNG frames with a WAV. Prepare settles the ffmpeg path and the output path, and Start
// relies on both to build the sink, so they run in that order. WriteFrame and Finish pass through
// to that sink and need a Start that returned true. Until Finish succeeds the output counts as
// unfinished, and the destructor discards it.
constexpr const char* defaultVideo = "zizidi.mp4";
constexpr const char* defaultFrameDirectory = "zizidi-frames";
// Together these make 4 bytes per sample frame, which must agree with the s16le stereo input that
// FfmpegArguments declares.
constexpr int musicChannels = 2;
constexpr int sampleBytes = 2;
// After a stop, how long ffmpeg may take to finish the video from what it was handed.
constexpr std::chrono::seconds encoderGrace{5};

// The encoder on PATH, unless PNG frames are asked for.
std::string ChosenFfmpeg(const CaptureOptions& options)
{
    // An empty result means PNG frames, whether they were asked for or no ffmpeg was found.
    return options.forceFrames ? "" : FindFfmpeg();
}

// The samples of sample frames [first, first + count), silence beyond the track, little-endian.
std::vector<unsigned char> MusicBytes(const std::vector<int16_t>& samples, int64_t first,
                                      int64_t count)
{
    std::vector<unsigned char> bytes;
    bytes.reserve(size_t(count) * musicChannels * sampleBytes);
    const int64_t trackFrames = int64_t(samples.size()) / musicChannels;
    for (int64_t frame = first; frame < first + count; ++frame) {
        for (int channel = 0; channel < musicChannels; ++channel) {
            // Frames outside the track become zeros, so the result is count * 4 bytes long
            // wherever the stretch lies: with 1000 track frames, first 990 and count 20 give 10
            // frames of sound, 10 of silence and 80 bytes.
            const bool inTrack = frame >= 0 && frame < trackFrames;
            const int16_t sample = inTrack ? samples[size_t(musicChannels * frame + channel)] : 0;
            PutLittleEndian(bytes, uint16_t(sample), sampleBytes);
        }
    }
    return bytes;
}

}  // namespace

std::string OutputSizeProblem(const CaptureOptions& options)
{
    return ChosenFfmpeg(options).empty() ? "" : FfmpegSizeProblem(options.width, options.height);
}

CaptureOutput::CaptureOutput(const CaptureOptions& options) : options(options) {}

CaptureOutput::~CaptureOutput()
{
    if (!finished)
        Discard();
}

void CaptureOutput::Discard()
{
    // Destroying an unfinished ffmpeg sink kills the process and deletes its video. A null sink is
    // fine, so this also works before Start.
    sink.reset();
    // Only a poster this capture wrote is removed; clearing the flag keeps a second call, such as
    // the destructor's after a failed Finish, from deleting again.
    if (posterWritten)
        std::remove(PosterPath(path).c_str());
    posterWritten = false;
}

bool CaptureOutput::Prepare(std::string& error)
{
    ffmpeg = ChosenFfmpeg(options);
    if (ffmpeg.empty()) {
        path = options.out.empty() ? defaultFrameDirectory : options.out;
        error = FrameFolderProblem(path);
        return error.empty();
    }
    path = options.out.empty() ? defaultVideo : options.out;
    error = VideoFileProblem(path);
    // With "--out clip.png" the poster would have the video's own name, and each would overwrite
    // the other.
    if (error.empty() && PosterPath(path) == path)
        error = path + " is where its poster picture would go: give the video another extension";
    if (error.empty())
        error = VideoFileProblem(PosterPath(path));
    return error.empty();
}

bool CaptureOutput::Start(const MasteredMusic& music, const FrameRange& range, std::string& error)
{
    const int fps = options.fps;
    const int64_t firstMusicFrame = MusicFrameOfFrame(range.first, fps);
    // Subtracting two absolute positions keeps the length in step with musicEnds, which measures
    // from the same start.
    const int64_t musicFrames = MusicFrameOfFrame(range.end, fps) - firstMusicFrame;
    // The cast comes first so that the product is not computed in int, which 65536 x 65536 would
    // overflow.
    const size_t frameBytes = size_t(options.width) * options.height * capturePixelBytes;
    if (ffmpeg.empty()) {
        pngMusic.samples = music.samples;
        sink = StartPngFrames(path, options.width, options.height, pngMusic, range, fps, error);
        description = "PNG frames and music.wav in " + path +
                      (options.forceFrames ? "" : " (ffmpeg is not on PATH)");
        return sink != nullptr;
    }
    FfmpegJob job;
    job.outPath = path;
    job.video = VideoSettings{options.width, options.height, fps, options.crf};
    job.frameBytes = frameBytes;
    job.music = MusicBytes(music.samples, firstMusicFrame, musicFrames);
    // Offsets count from the start of job.music, not of the track: if the frames end at music
    // frame 5000 and the stretch starts at 3000, the result is 2000 * 4 = 8000 bytes. Captures are
    // by value because the sink calls this after Start has returned.
    job.musicEnds = [range, fps, firstMusicFrame](int64_t frames) {
        return size_t(MusicFrameOfFrame(range.first + frames, fps) - firstMusicFrame) *
               musicChannels * sampleBytes;
    };
    job.tags = VideoTags();
    job.grace = std::make_shared<StopGrace>(encoderGrace);
    sink = StartFfmpeg(ffmpeg, job, error);
    posterDue = true;
    description = path + " (H.264 CRF " + std::to_string(options.crf) + " + " +
                  (IsMatroskaPath(path) ? "FLAC" : "AAC") + " through " + ffmpeg +
                  ") with its poster " + PosterPath(path);
    return sink != nullptr;
}

bool CaptureOutput::WriteFrame(const unsigned char* rgb, std::string& error)
{
    if (posterDue) {
        // Cleared before the write, so the poster is tried once, with the first frame only.
        posterDue = false;
        if (!WritePngFrame(PosterPath(path), options.width, options.height, rgb, error))
            return false;
        posterWritten = true;
    }
    return sink->WriteFrame(rgb, error);
}

bool CaptureOutput::Finish(std::string& error)
{
    // The sink removes its own video when it fails; Discard then takes the poster away too.
    finished = sink->Finish(error);
    if (!finished)
        Discard();
    return finished;
}
