// The capture's output: a video encoded by ffmpeg with its poster picture, or PNG frames with a
// WAV of the same stretch.
#pragma once

#include <memory>
#include <string>

#include "programs/capture/capture_options.h"
#include "programs/capture/frame_sink.h"
#include "programs/capture/loudness.h"
#include "timeline/music_level.h"
#include "timeline/show_clock.h"

// Why the output these options choose cannot take frames of their size, empty when it can; known
// before anything is rendered.
std::string OutputSizeProblem(const CaptureOptions& options);

class CaptureOutput {
public:
    explicit CaptureOutput(const CaptureOptions& options);
    // A video that was not finished is deleted with its poster.
    ~CaptureOutput();
    CaptureOutput(const CaptureOutput&) = delete;
    CaptureOutput& operator=(const CaptureOutput&) = delete;

    // Chooses the output, ffmpeg when it is on PATH and --frames is not given, PNG files
    // otherwise, and checks that it can be made where asked: false with the reason when not.
    bool Prepare(std::string& error);
    // Starts the frame output with the music of the frames' stretch. False with a message on
    // failure.
    bool Start(const MasteredMusic& music, const FrameRange& range, std::string& error);
    // The first frame of a video is its poster as well.
    bool WriteFrame(const unsigned char* rgb, std::string& error);
    bool Finish(std::string& error);
    // Ends an unfinished output: ffmpeg is ended and its video deleted with the poster. PNG
    // frames already written are whole, and stay.
    void Discard();

    // What is being written where, for the terminal.
    const std::string& Description() const { return description; }

private:
    const CaptureOptions options;
    std::string ffmpeg;
    std::string path;
    std::unique_ptr<FrameSink> sink;
    std::string description;
    bool posterDue = false;
    bool posterWritten = false;
    bool finished = false;
    DecodedMusic pngMusic;
};
