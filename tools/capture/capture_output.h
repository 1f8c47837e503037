// The capture's output: a video encoded by ffmpeg, or PNG frames with a WAV of the same stretch.
#pragma once

#include <memory>
#include <string>

#include "tools/capture/capture_options.h"
#include "tools/capture/frame_sink.h"
#include "tools/capture/music_level.h"
#include "tools/capture/show_clock.h"

// Why the output these options choose cannot take frames of their size, empty when it can; known
// before anything is rendered.
std::string OutputSizeProblem(const CaptureOptions& options);

class CaptureOutput {
public:
    CaptureOutput() = default;
    ~CaptureOutput();
    CaptureOutput(const CaptureOutput&) = delete;
    CaptureOutput& operator=(const CaptureOutput&) = delete;

    // Writes the music of the frames' stretch and starts the frame output: ffmpeg when it is on
    // PATH and --frames is not given, PNG files otherwise. False with a message on failure.
    bool Start(const CaptureOptions& options, const DecodedMusic& music, const FrameRange& range,
               std::string& error);
    bool WriteFrame(const unsigned char* rgb, std::string& error);
    bool Finish(std::string& error);

    // What is being written where, for the terminal.
    const std::string& Description() const { return description; }

private:
    std::unique_ptr<FrameSink> sink;
    std::string temporaryAudio;
    std::string description;
};
