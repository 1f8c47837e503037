// Runs ffmpeg as a child process reading raw RGB frames on its standard input.
#include "tools/capture/ffmpeg_sink.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "tools/capture/frame_writer.h"
#include "tools/capture/offscreen_target.h"

// Handed to posix_spawn so that ffmpeg runs with this program's environment.
extern char** environ;

namespace {

// Must be lower case, because the comparison lowers only the path's characters.
constexpr const char* matroskaExtension = ".mkv";
// The encoder's limits, as ffmpeg 5.1 with x264 here reports them ("invalid width x height",
// "Picture size ... is invalid").
constexpr int x264LargestSide = 16384;
constexpr int64_t imageCheckMargin = 128;
constexpr int64_t imageCheckBytesPerPixel = 8;

// Owns the child process and the write end of its pipe. Frames go in through WriteFrame, then
// Finish closes the pipe and collects the result; the destructor does the clean-up when Finish was
// not reached.
class FfmpegSink : public FrameSink {
public:
    FfmpegSink(pid_t pid, int input, size_t frameBytes)
        : pid(pid), input(input), writer(std::make_unique<FrameWriter>(input, frameBytes))
    {
    }

    ~FfmpegSink() override
    {
        // The writer uses the descriptor, so it goes first. Closing the pipe then tells ffmpeg
        // that its input has ended; waiting before that could block forever. After Finish both
        // members are -1 and nothing is done twice.
        writer.reset();
        if (input >= 0)
            close(input);
        if (pid > 0)
            waitpid(pid, nullptr, 0);
    }

    bool WriteFrame(const unsigned char* rgb, std::string& error) override
    {
        if (writer->Queue(rgb, error))
            return true;
        error = "ffmpeg stopped taking frames: " + error;
        return false;
    }

    bool Finish(std::string& error) override
    {
        // Even when writing failed, the pipe is closed and the child is waited for, so no process
        // is left behind; the failure is reported after that.
        const bool written = writer->Finish(error);
        writer.reset();
        close(input);
        input = -1;
        int status = 0;
        const pid_t waited = waitpid(pid, &status, 0);
        pid = -1;
        if (!written) {
            error = "ffmpeg stopped taking frames: " + error;
            return false;
        }
        // A failed wait, an end by a signal and a non-zero exit code all count as a failed video.
        if (waited < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            error = "ffmpeg failed to write the video (see its messages above)";
            return false;
        }
        return true;
    }

private:
    // Becomes -1 once the child has been waited for.
    pid_t pid;
    // The write end of the pipe, -1 once closed.
    int input;
    // Writes while the capture draws on; it goes before the pipe is closed.
    std::unique_ptr<FrameWriter> writer;
};

std::vector<std::string> FfmpegArguments(const std::string& ffmpegPath, const std::string& outPath,
                                         const std::string& audioPath, const VideoSettings& video)
{
    const std::string size = std::to_string(video.width) + "x" + std::to_string(video.height);
    // Order carries meaning to ffmpeg: options before an -i describe that input, so the raw frames
    // are input 0 and the music input 1, as the -map entries expect. Raw video has no header, so
    // pixel format, size and rate must be given. vflip reverses the rows, so frames must arrive
    // bottom row first to come out upright. -y replaces an existing file without a question, which
    // could not be answered as standard input carries the frames.
    std::vector<std::string> arguments = {
        ffmpegPath, "-hide_banner", "-loglevel", "error", "-nostats", "-y",
        "-f", "rawvideo", "-pixel_format", "rgb24", "-video_size", size,
        "-framerate", std::to_string(video.fps), "-i", "pipe:0",
        "-f", "wav", "-i", audioPath,
        "-map", "0:v", "-map", "1:a",
        // The conversion and the tags say BT.709, as players assume for HD video.
        "-vf", "vflip,scale=out_color_matrix=bt709:out_range=tv,format=yuv420p",
        // On the show's frames the fast preset matches medium's quality and size at the same
        // rate factor with a sixth less encoding work, which the renderer needs more.
        "-c:v", "libx264", "-preset", "fast", "-profile:v", "high",
        "-crf", std::to_string(video.crf),
        "-colorspace", "bt709", "-color_primaries", "bt709", "-color_trc", "bt709",
        "-color_range", "tv"};
    if (IsMatroskaPath(outPath)) {
        arguments.insert(arguments.end(), {"-c:a", "flac"});
    } else {
        // faststart moves the index to the front of the finished file, so playback can begin
        // before all of it has loaded.
        arguments.insert(arguments.end(),
                         {"-c:a", "aac", "-b:a", "320k", "-movflags", "+faststart"});
    }
    // The output path comes last because the options before it apply to it.
    arguments.push_back(outPath);
    return arguments;
}

}  // namespace

bool IsMatroskaPath(const std::string& outPath)
{
    const size_t length = std::strlen(matroskaExtension);
    // The length test keeps the iterator inside the string and asks for a name before the
    // extension: "show.MKV" matches, ".mkv" alone does not.
    return outPath.size() > length &&
           std::equal(outPath.end() - length, outPath.end(), matroskaExtension,
                      [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; });
}

std::string FfmpegSizeProblem(int width, int height)
{
    if (width > x264LargestSide || height > x264LargestSide)
        return "the H.264 encoder takes at most " + std::to_string(x264LargestSide) +
               " pixels a side";
    // The 64-bit margins make the whole product 64-bit. A 16384 x 16384 frame passes the side
    // limit, but 8 x 16512 x 16512 = 2181169152 is above INT_MAX, so it is refused here; 3840 x
    // 2160 gives 72630272 and passes.
    if (imageCheckBytesPerPixel * (width + imageCheckMargin) * (height + imageCheckMargin) >= INT_MAX)
        return "ffmpeg takes frames only while (width + 128) x (height + 128) stays under " +
               std::to_string((int64_t(INT_MAX) + 1) / imageCheckBytesPerPixel);
    return "";
}

std::string FindFfmpeg()
{
    const char* path = std::getenv("PATH");
    std::istringstream directories(path ? path : "");
    std::string directory;
    // The first match wins, as in a shell, and an empty entry between colons means the current
    // directory. With PATH unset the loop does not run and the result is empty.
    while (std::getline(directories, directory, ':')) {
        const std::string candidate = (directory.empty() ? "." : directory) + "/ffmpeg";
        if (access(candidate.c_str(), X_OK) == 0)
            return candidate;
    }
    return "";
}

std::unique_ptr<FrameSink> StartFfmpeg(const std::string& ffmpegPath, const std::string& outPath,
                                       const std::string& audioPath, const VideoSettings& video,
                                       std::string& error)
{
    std::vector<std::string> arguments = FfmpegArguments(ffmpegPath, outPath, audioPath, video);
    // These pointers lead into the strings of arguments, which must stay unchanged until
    // posix_spawn has returned.
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    int pipeEnds[2];
    // Close-on-exec, so ffmpeg holds no copy of the write end and sees the end of the frames.
    if (pipe2(pipeEnds, O_CLOEXEC) != 0) {
        error = std::string("cannot make a pipe to ffmpeg: ") + std::strerror(errno);
        return nullptr;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The copy made by dup2 does not carry the close-on-exec flag, so ffmpeg keeps its standard
    // input while both original ends close.
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[0], STDIN_FILENO);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    // Group 0 puts ffmpeg in a process group of its own, so an interrupt typed at the terminal for
    // the capture is not sent to ffmpeg as well.
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    posix_spawnattr_setpgroup(&attributes, 0);
    pid_t pid = -1;
    // posix_spawn returns the error number itself, hence strerror(result) below instead of errno.
    const int result =
        posix_spawn(&pid, ffmpegPath.c_str(), &actions, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    // Only ffmpeg may hold the read end: if this process kept a copy, writing after ffmpeg had
    // ended would block on a full pipe instead of failing.
    close(pipeEnds[0]);
    if (result != 0) {
        close(pipeEnds[1]);
        error = "cannot start " + ffmpegPath + ": " + std::strerror(result);
        return nullptr;
    }
    // ffmpeg cuts the stream into frames by size alone, so this must equal one rgb24 picture of
    // the size given in the arguments. The cast comes first so that the product is computed in
    // size_t.
    const size_t frameBytes = size_t(video.width) * video.height * capturePixelBytes;
    // From here the sink owns the child and the write end, and closes and waits for them.
    return std::make_unique<FfmpegSink>(pid, pipeEnds[1], frameBytes);
}
