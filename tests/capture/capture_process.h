// Running the capture program in a test's working directory and reading what it left.
#pragma once

#include <string>

struct CaptureResult {
    int exitCode;  // -1 when it did not exit normally
    std::string output;
};

// Runs the capture in the current directory with its output into capture.out, the environment
// changes given as NAME=value words.
CaptureResult Capture(const std::string& arguments, const std::string& environment = "");

std::string FileBytes(const std::string& path);
// What the shell command prints on standard output.
std::string CommandOutput(const std::string& command);
// ffmpeg and ffprobe are on PATH.
bool HasFfmpeg();
// A file's media duration in seconds as ffprobe reads it, of one stream kind (v or a).
double StreamDuration(const std::string& path, const char* kind);
