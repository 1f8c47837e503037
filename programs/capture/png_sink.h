// Captured frames as numbered PNG files, for machines without ffmpeg, with the music beside them.
#pragma once

#include <memory>
#include <string>

#include "programs/capture/frame_sink.h"
#include "timeline/music_level.h"
#include "timeline/show_clock.h"

// Writes one RGB frame (rows bottom-up, as GL reads them) as a PNG file, whole or not at all.
bool WritePngFrame(const std::string& path, int width, int height, const unsigned char* rgb,
                   std::string& error);

// Writes width x height frames as frame_000000.png, frame_000001.png, ... into directory, which
// it makes when missing (null with a message when it cannot), and at the end music.wav with the music of the frames written: all of the range's,
// or up to the last frame of a capture stopped early.
std::unique_ptr<FrameSink> StartPngFrames(const std::string& directory, int width, int height,
                                          const DecodedMusic& music, const FrameRange& range,
                                          int fps, std::string& error);
