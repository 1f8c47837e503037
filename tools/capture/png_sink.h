// Captured frames as numbered PNG files, for machines without ffmpeg.
#pragma once

#include <memory>
#include <string>

#include "tools/capture/frame_sink.h"

// Writes width x height frames as frame_000000.png, frame_000001.png, ... into directory, which it
// creates if needed. Null with a message when the directory cannot be made.
std::unique_ptr<FrameSink> StartPngFrames(const std::string& directory, int width, int height,
                                          std::string& error);
