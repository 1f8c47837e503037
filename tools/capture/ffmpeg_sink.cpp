// Runs ffmpeg as a child process reading raw RGB frames on its standard input.
#include "tools/capture/ffmpeg_sink.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "tools/capture/offscreen_target.h"

extern char** environ;

namespace {

constexpr size_t frameBytes = size_t(captureWidth) * captureHeight * capturePixelBytes;

class FfmpegSink : public FrameSink {
public:
    FfmpegSink(pid_t pid, int input) : pid(pid), input(input) {}

    ~FfmpegSink() override
    {
        if (input >= 0)
            close(input);
        if (pid > 0)
            waitpid(pid, nullptr, 0);
    }

    bool WriteFrame(const unsigned char* rgb, std::string& error) override
    {
        size_t written = 0;
        while (written < frameBytes) {
            const ssize_t count = write(input, rgb + written, frameBytes - written);
            if (count < 0 && errno == EINTR)
                continue;
            if (count <= 0) {
                error = std::string("ffmpeg stopped taking frames: ") + std::strerror(errno);
                return false;
            }
            written += static_cast<size_t>(count);
        }
        return true;
    }

    bool Finish(std::string& error) override
    {
        close(input);
        input = -1;
        int status = 0;
        const pid_t waited = waitpid(pid, &status, 0);
        pid = -1;
        if (waited < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            error = "ffmpeg failed to write the video (see its messages above)";
            return false;
        }
        return true;
    }

private:
    pid_t pid;
    int input;
};

}  // namespace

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

std::unique_ptr<FrameSink> StartFfmpeg(const std::string& ffmpegPath, const std::string& outPath,
                                       const std::string& audioPath, int fps, std::string& error)
{
    const std::string size = std::to_string(captureWidth) + "x" + std::to_string(captureHeight);
    std::vector<std::string> arguments = {
        ffmpegPath, "-hide_banner", "-loglevel", "error", "-nostats", "-y",
        "-f", "rawvideo", "-pixel_format", "rgb24", "-video_size", size,
        "-framerate", std::to_string(fps), "-i", "pipe:0",
        "-f", "wav", "-i", audioPath,
        "-map", "0:v", "-map", "1:a",
        "-vf", "vflip", "-c:v", "libx264", "-preset", "medium", "-crf", "18",
        "-pix_fmt", "yuv420p",
        "-c:a", "aac", "-b:a", "192k",
        "-movflags", "+faststart", outPath};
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
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[0], STDIN_FILENO);
    pid_t pid = -1;
    const int result = posix_spawn(&pid, ffmpegPath.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[0]);
    if (result != 0) {
        close(pipeEnds[1]);
        error = "cannot start " + ffmpegPath + ": " + std::strerror(result);
        return nullptr;
    }
    return std::make_unique<FfmpegSink>(pid, pipeEnds[1]);
}
