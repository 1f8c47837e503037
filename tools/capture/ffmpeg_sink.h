// Frames piped into the ffmpeg program, which encodes them with the music into one video file.
#pragma once

#include <memory>
#include <string>

#include "tools/capture/frame_sink.h"

// The path of the ffmpeg program on PATH, or empty when there is none.
std::string FindFfmpeg();

struct VideoSettings {
    int width = 0;
    int height = 0;
    int fps = 0;
    int crf = 0;
};

// True when outPath names a Matroska file (.mkv in any case), which carries the music losslessly
// as FLAC.
bool IsMatroskaPath(const std::string& outPath);

// Why the encoder would refuse frames of this size, empty when it takes them: x264 takes at most
// 16384 pixels a side, and ffmpeg's image check refuses 8 (w + 128) (h + 128) from INT_MAX up.
std::string FfmpegSizeProblem(int width, int height);

// Starts ffmpeg reading raw RGB frames (rows bottom-up) on its standard input and writing them
// flipped upright as H.264 High, 4:2:0, BT.709 colours, with the WAV at audioPath as AAC at
// 320 kbit/s, or as FLAC into Matroska; the container is chosen by outPath's extension, and an
// MP4 starts with its index so that it plays while it downloads. ffmpeg runs in a process group
// of its own, so that a terminal's Ctrl+C reaches only the capture, which then finishes the
// video. Null with a message when it cannot start.
std::unique_ptr<FrameSink> StartFfmpeg(const std::string& ffmpegPath, const std::string& outPath,
                                       const std::string& audioPath, const VideoSettings& video,
                                       std::string& error);
