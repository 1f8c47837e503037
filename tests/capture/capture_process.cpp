// The capture as a child process through the shell, and ffprobe's answers.
#include "tests/capture/capture_process.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <sys/wait.h>

// environment stands first on the shell line, so it may also end in a command that runs the
// capture, such as timeout 30.
CaptureResult Capture(const std::string& arguments, const std::string& environment)
{
    const std::string command =
        environment + " '" + ZIZIDI_CAPTURE + "' " + arguments + " > capture.out 2>&1";
    // system gives a wait status, not the exit code itself.
    const int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, FileBytes("capture.out")};
}

// A file that cannot be opened reads as empty, so callers can poll for one not yet written.
std::string FileBytes(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::stringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

// The command's exit status is dropped, and a failed popen gives an empty string.
std::string CommandOutput(const std::string& command)
{
    std::string text;
    if (FILE* pipe = popen(command.c_str(), "r")) {
        char buffer[256];
        while (std::fgets(buffer, sizeof buffer, pipe))
            text += buffer;
        pclose(pipe);
    }
    return text;
}

bool HasFfmpeg()
{
    return !CommandOutput("command -v ffmpeg").empty() &&
           !CommandOutput("command -v ffprobe").empty();
}

double StreamDuration(const std::string& path, const char* kind)
{
    // atof turns an empty answer into 0, so a missing stream reads as 0 s.
    return std::atof(CommandOutput(std::string("ffprobe -v error -select_streams ") + kind +
                                   " -show_entries stream=duration -of csv=p=0 '" + path + "'")
                         .c_str());
}
