// Runs ffmpeg as a child process reading raw RGB frames on its standard input.
#include "programs/capture/ffmpeg_sink.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <csignal>
#include <fcntl.h>
#include <spawn.h>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "facts/show_facts.h"
#include "programs/capture/audio_feeder.h"
#include "programs/capture/frame_writer.h"
#include "programs/capture/offscreen_target.h"

extern char** environ;

namespace {

constexpr const char* matroskaExtension = ".mkv";
// The encoder's limits, as ffmpeg 5.1 with x264 here reports them ("invalid width x height",
// "Picture size ... is invalid").
constexpr int x264LargestSide = 16384;
constexpr int64_t imageCheckMargin = 128;
constexpr int64_t imageCheckBytesPerPixel = 8;

// The descriptor ffmpeg reads the music from; its standard input takes the frames.
constexpr int audioInput = 3;
// Pipe ends are kept above the descriptors the child's are moved to.
constexpr int lowestPipeDescriptor = 10;
// After the grace, ffmpeg is asked to end and then, this much later, made to.
constexpr std::chrono::seconds terminateWait{1};
constexpr std::chrono::milliseconds exitPoll{50};
// ffmpeg 7 reads the music in whole packets of 16 KiB (a tenth of a second) and takes no frame
// beyond the music it has, while a frame fills the frame pipe many times over: music given only
// as far as the frames would leave each side waiting on the other. So the music runs a second
// ahead, more than any reader's packet, and -shortest still ends a stopped capture's sound with
// its last frame. A second of the 16-bit stereo music:
constexpr size_t musicLeadBytes = size_t(musicFramesPerSecond) * 2 * 2;

class FfmpegSink : public FrameSink {
public:
    FfmpegSink(pid_t pid, int videoInput, int musicInput, const FfmpegJob& job)
        : pid(pid),
          videoInput(videoInput),
          outPath(job.outPath),
          grace(job.grace),
          writer(std::make_unique<FrameWriter>(videoInput, job.frameBytes, GiveUp())),
          feeder(std::make_unique<AudioFeeder>(musicInput, job.music, GiveUp())),
          musicEnds(job.musicEnds)
    {
    }

    // Ends ffmpeg at once: only a capture that failed gets here unfinished.
    ~FfmpegSink() override
    {
        if (pid > 0) {
            kill(-pid, SIGKILL);
            Abandon();
            std::remove(outPath.c_str());
        }
    }

    bool WriteFrame(const unsigned char* rgb, std::string& error) override
    {
        if (!writer->Queue(rgb, error)) {
            error = "ffmpeg stopped taking frames: " + error;
            return false;
        }
        ++framesQueued;
        feeder->Allow(musicEnds(framesQueued) + musicLeadBytes);
        return true;
    }

    bool Finish(std::string& error) override
    {
        // Each input ends as soon as it is written: the encoder may hold the music back until
        // the frames have ended.
        std::string writeError;
        const bool framesWritten = writer->Finish(writeError);
        Close(videoInput);
        std::string musicError;
        const bool musicWritten = feeder->Finish(musicError);
        CloseInputs();
        const bool gaveUp = grace->Over();
        int status = 0;
        const bool exited = WaitForExit(status);
        pid = -1;
        bool done = false;
        if (!exited) {
            error = "ffmpeg had not finished " + std::to_string(grace->Seconds()) +
                    " s after the stop; it was ended, and the video with it";
        } else if (!framesWritten || !musicWritten) {
            error = "ffmpeg stopped taking " +
                    std::string(framesWritten ? "the music: " : "frames: ") +
                    (framesWritten ? musicError : writeError);
            if (gaveUp)
                error += "; it was ended, and the video with it";
        } else if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            error = "ffmpeg failed to write the video (see its messages above)";
        } else {
            done = true;
        }
        if (!done)
            std::remove(outPath.c_str());
        return done;
    }

private:
    GiveUpTest GiveUp() const
    {
        return [grace = grace] { return grace->Over(); };
    }

    void Abandon()
    {
        CloseInputs();
        waitpid(pid, nullptr, 0);
        pid = -1;
    }

    void CloseInputs()
    {
        writer.reset();
        feeder.reset();
        Close(videoInput);
    }

    static void Close(int& input)
    {
        if (input >= 0)
            close(input);
        input = -1;
    }

    // Waits for ffmpeg as long as it works on an unstopped capture; once the stop's grace is
    // over it is ended. False when it had to be.
    bool WaitForExit(int& status)
    {
        for (;;) {
            if (waitpid(pid, &status, WNOHANG) == pid)
                return true;
            if (grace->Over())
                break;
            std::this_thread::sleep_for(exitPoll);
        }
        kill(-pid, SIGTERM);
        const auto deadline = std::chrono::steady_clock::now() + terminateWait;
        while (std::chrono::steady_clock::now() < deadline) {
            if (waitpid(pid, &status, WNOHANG) == pid)
                return false;
            std::this_thread::sleep_for(exitPoll);
        }
        kill(-pid, SIGKILL);
        waitpid(pid, &status, 0);
        return false;
    }

    pid_t pid;
    int videoInput;
    const std::string outPath;
    const std::shared_ptr<StopGrace> grace;
    // Write while the capture draws on; they go before the pipes are closed.
    std::unique_ptr<FrameWriter> writer;
    std::unique_ptr<AudioFeeder> feeder;
    const std::function<size_t(int64_t)> musicEnds;
    int64_t framesQueued = 0;
};

// A pipe whose ends lie above the child's standard descriptors and its music descriptor, both
// closed on exec.
bool MakePipe(int ends[2], std::string& error)
{
    int made[2];
    if (pipe2(made, O_CLOEXEC) != 0) {
        error = std::string("cannot make a pipe to ffmpeg: ") + std::strerror(errno);
        return false;
    }
    for (int end = 0; end < 2; ++end) {
        ends[end] = fcntl(made[end], F_DUPFD_CLOEXEC, lowestPipeDescriptor);
        close(made[end]);
    }
    if (ends[0] < 0 || ends[1] < 0) {
        error = std::string("cannot make a pipe to ffmpeg: ") + std::strerror(errno);
        for (int end : {ends[0], ends[1]})
            if (end >= 0)
                close(end);
        return false;
    }
    return true;
}

std::vector<std::string> FfmpegArguments(const std::string& ffmpegPath, const FfmpegJob& job)
{
    const std::string& outPath = job.outPath;
    const VideoSettings& video = job.video;
    const std::string size = std::to_string(video.width) + "x" + std::to_string(video.height);
    std::vector<std::string> arguments = {
        ffmpegPath, "-hide_banner", "-loglevel", "error", "-nostats", "-y", "-f", "rawvideo",
        "-pixel_format", "rgb24", "-video_size", size, "-framerate", std::to_string(video.fps),
        "-i", "pipe:0",
        // The music's layout is given, so ffmpeg need not read ahead of the frames to learn it.
        "-probesize", "32", "-analyzeduration", "0", "-f", "s16le", "-ar",
        std::to_string(musicFramesPerSecond), "-ac", "2", "-i",
        "pipe:" + std::to_string(audioInput), "-map", "0:v", "-map", "1:a",
        // The conversion and the tags say BT.709, as players assume for HD video. ffmpeg 7 tags
        // the video from its frames' own colour settings, which setparams gives them.
        "-vf",
        "vflip,scale=out_color_matrix=bt709:out_range=tv,format=yuv420p,setparams=color_primaries="
        "bt709:color_trc=bt709:colorspace=bt709:range=tv",
        // On the show's frames the fast preset matches medium's quality and size at the same
        // rate factor with a sixth less encoding work, which the renderer needs more.
        "-c:v", "libx264", "-preset", "fast", "-profile:v", "high", "-crf",
        std::to_string(video.crf), "-colorspace", "bt709", "-color_primaries", "bt709",
        "-color_trc", "bt709", "-color_range", "tv", "-shortest"};
    if (IsMatroskaPath(outPath)) {
        arguments.insert(arguments.end(), {"-c:a", "flac"});
    } else {
        arguments.insert(arguments.end(),
                         {"-c:a", "aac", "-b:a", "320k", "-movflags", "+faststart"});
    }
    for (const VideoTag& tag : job.tags)
        arguments.insert(arguments.end(), {"-metadata", tag.key + "=" + tag.value});
    arguments.push_back(outPath);
    return arguments;
}

}  // namespace

bool IsMatroskaPath(const std::string& outPath)
{
    const size_t length = std::strlen(matroskaExtension);
    return outPath.size() > length &&
           std::equal(outPath.end() - length, outPath.end(), matroskaExtension, [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == b;
           });
}

std::string FfmpegSizeProblem(int width, int height)
{
    if (width > x264LargestSide || height > x264LargestSide)
        return "the H.264 encoder takes at most " + std::to_string(x264LargestSide) +
               " pixels a side";
    if (imageCheckBytesPerPixel * (width + imageCheckMargin) * (height + imageCheckMargin) >=
        INT_MAX)
        return "ffmpeg takes frames only while (width + 128) x (height + 128) stays under " +
               std::to_string((int64_t(INT_MAX) + 1) / imageCheckBytesPerPixel);
    return "";
}

std::string FindFfmpeg()
{
    const char* path = std::getenv("PATH");
    std::istringstream directories(path ? path : "");
    std::string directory;
    while (std::getline(directories, directory, ':')) {
        const std::string candidate = (directory.empty() ? "." : directory) + "/ffmpeg";
        if (access(candidate.c_str(), X_OK) == 0)
            return candidate;
    }
    return "";
}

std::unique_ptr<FrameSink> StartFfmpeg(const std::string& ffmpegPath, const FfmpegJob& job,
                                       std::string& error)
{
    std::vector<std::string> arguments = FfmpegArguments(ffmpegPath, job);
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    int framePipe[2];
    int musicPipe[2];
    if (!MakePipe(framePipe, error))
        return nullptr;
    if (!MakePipe(musicPipe, error)) {
        close(framePipe[0]);
        close(framePipe[1]);
        return nullptr;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, framePipe[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, musicPipe[0], audioInput);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    posix_spawnattr_setpgroup(&attributes, 0);
    pid_t pid = -1;
    const int result =
        posix_spawn(&pid, ffmpegPath.c_str(), &actions, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    close(framePipe[0]);
    close(musicPipe[0]);
    if (result != 0) {
        close(framePipe[1]);
        close(musicPipe[1]);
        error = "cannot start " + ffmpegPath + ": " + std::strerror(result);
        return nullptr;
    }
    return std::make_unique<FfmpegSink>(pid, framePipe[1], musicPipe[1], job);
}
