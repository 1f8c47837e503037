// Chooses the output, writes the music for it and starts the frame sink.
#include "tools/capture/capture_output.h"

#include <cstdio>
#include <filesystem>
#include <stdlib.h>
#include <unistd.h>

#include "tools/capture/ffmpeg_sink.h"
#include "tools/capture/png_sink.h"
#include "tools/capture/wav_writer.h"

namespace {

// These names are used when the options leave the path empty.
constexpr const char* defaultVideo = "zizidi.mp4";
constexpr const char* defaultFrameDirectory = "zizidi-frames";
constexpr const char* frameDirectoryMusic = "music.wav";

// A fresh empty file in the temporary directory for the music handed to ffmpeg.
bool MakeTemporaryWav(std::string& path)
{
    // mkstemps replaces the six X's in place, so it needs this writable string; the 4 below is the
    // length of the ".wav" that follows them.
    std::string pattern =
        (std::filesystem::temp_directory_path() / "zizidi-capture-XXXXXX.wav").string();
    const int file = mkstemps(pattern.data(), 4);
    if (file < 0)
        return false;
    // Only the name is needed from here on; the empty file stays behind to reserve it.
    close(file);
    path = pattern;
    return true;
}

// The encoder on PATH, unless PNG frames are asked for.
std::string ChosenFfmpeg(const CaptureOptions& options)
{
    // An empty result means PNG frames. The size check and Start both choose through this
    // function, so they follow the same rule.
    return options.forceFrames ? "" : FindFfmpeg();
}

}  // namespace

std::string OutputSizeProblem(const CaptureOptions& options)
{
    return ChosenFfmpeg(options).empty() ? "" : FfmpegSizeProblem(options.width, options.height);
}

CaptureOutput::~CaptureOutput()
{
    // The order matters: destroying the ffmpeg sink waits for the child, which may still be
    // reading the temporary music.
    sink.reset();
    if (!temporaryAudio.empty())
        std::remove(temporaryAudio.c_str());
}

bool CaptureOutput::Start(const CaptureOptions& options, const DecodedMusic& music,
                          const FrameRange& range, std::string& error)
{
    // Both ends of the stretch are converted from frame numbers and then subtracted, so the music
    // starts and stops at the same points as the pictures, however each conversion rounds.
    const int64_t firstMusicFrame = MusicFrameOfFrame(range.first, options.fps);
    const int64_t musicFrames = MusicFrameOfFrame(range.end, options.fps) - firstMusicFrame;
    const std::string ffmpeg = ChosenFfmpeg(options);

    if (!ffmpeg.empty()) {
        const std::string video = options.out.empty() ? defaultVideo : options.out;
        // The path goes into the member before the music is written, so the destructor removes the
        // file even when a later step fails.
        if (!MakeTemporaryWav(temporaryAudio)) {
            error = "cannot make a temporary file for the music";
            return false;
        }
        // The music must be complete before ffmpeg starts, as it opens this file as its second
        // input.
        if (!WriteWav(temporaryAudio, music, firstMusicFrame, musicFrames, error))
            return false;
        const VideoSettings settings{options.width, options.height, options.fps, options.crf};
        sink = StartFfmpeg(ffmpeg, video, temporaryAudio, settings, error);
        description = video + " (H.264 CRF " + std::to_string(options.crf) + " + " +
                      (IsMatroskaPath(video) ? "FLAC" : "AAC") + " through " + ffmpeg + ")";
    } else {
        const std::string directory = options.out.empty() ? defaultFrameDirectory : options.out;
        sink = StartPngFrames(directory, options.width, options.height, error);
        // The music is written only once the frame sink exists; the directory it goes into is the
        // one given to that sink.
        if (sink && !WriteWav(directory + "/" + frameDirectoryMusic, music, firstMusicFrame,
                              musicFrames, error))
            return false;
        description = "PNG frames and " + std::string(frameDirectoryMusic) + " in " + directory +
                      (options.forceFrames ? "" : " (ffmpeg is not on PATH)");
    }
    // A start that failed leaves sink null, with the message already in error; the description
    // counts only on success.
    return sink != nullptr;
}

// Needs a Start that returned true, as sink is null before that; the same goes for Finish.
bool CaptureOutput::WriteFrame(const unsigned char* rgb, std::string& error)
{
    return sink->WriteFrame(rgb, error);
}

bool CaptureOutput::Finish(std::string& error)
{
    return sink->Finish(error);
}
