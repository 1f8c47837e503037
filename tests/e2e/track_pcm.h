// The show's track as the sound layer plays it, and what SDL's disk driver wrote of it: the
// measure of how much music a run played, which a busy machine does not stretch as it does the
// wall clock.
#pragma once

#include <cstddef>
#include <string>

constexpr size_t bytesPerFrame = 4;  // 16-bit stereo
constexpr double framesPerSecond = 44100;

// The shipped track decoded as 16-bit little-endian stereo, or "" when it cannot be read.
std::string DecodedTrack();
// The raw PCM bytes the disk driver wrote to this file.
std::string DeviceOutput(const std::string& path);
// Frames of exact silence (every byte 0) at the start of raw PCM bytes.
size_t LeadingSilentFrames(const std::string& pcm);
