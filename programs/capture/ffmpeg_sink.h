// Frames piped into the ffmpeg program, which encodes them with the music into one video file.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "programs/capture/frame_sink.h"
#include "programs/capture/stop_grace.h"
#include "programs/capture/video_tags.h"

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

// One video for ffmpeg to make.
struct FfmpegJob {
    std::string outPath;
    VideoSettings video;
    size_t frameBytes = 0;
    // The video's music as 16-bit stereo samples at the show's rate, little-endian.
    std::vector<unsigned char> music;
    // How many bytes of the music belong to the first n frames.
    std::function<size_t(int64_t)> musicEnds;
    std::vector<VideoTag> tags;
    std::shared_ptr<StopGrace> grace;
};

// Starts ffmpeg reading raw RGB frames (rows bottom-up) on its standard input and the music on a
// pipe of its own, and writing them as H.264 High, 4:2:0, BT.709 colours, flipped upright, with
// the music as AAC at 320 kbit/s, or as FLAC into Matroska, and the tags; the container is chosen
// by outPath's extension, and an MP4 starts with its index so that it plays while it downloads.
// The music runs a second ahead of the frames handed over, and the video ends with its last
// frame. ffmpeg runs in a process group of its own, so that a terminal's Ctrl+C reaches only the
// capture, which then finishes the video; once the grace after a stop is over, ffmpeg is ended
// and its unfinished video deleted, as it is after any failure. Null with a message when it
// cannot start.
std::unique_ptr<FrameSink> StartFfmpeg(const std::string& ffmpegPath, const FfmpegJob& job,
                                       std::string& error);
