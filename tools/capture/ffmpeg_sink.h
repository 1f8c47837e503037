// Frames piped into the ffmpeg program, which encodes them with the music into one video file.
#pragma once

#include <memory>
#include <string>

#include "tools/capture/frame_sink.h"

// The path of the ffmpeg program on PATH, or empty when there is none.
std::string FindFfmpeg();

// Starts ffmpeg writing H.264 video (yuv420p, flipped upright) with the WAV at audioPath as AAC
// into outPath, the container chosen by its extension. Null with a message when it cannot start.
std::unique_ptr<FrameSink> StartFfmpeg(const std::string& ffmpegPath, const std::string& outPath,
                                       const std::string& audioPath, int fps, std::string& error);
