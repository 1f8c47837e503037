// The music level a frame sees: the sound layer's peak over the block last handed to the device.
#pragma once

#include <cstdint>
#include <vector>

// The whole track as 16-bit stereo sample frames at 44100 Hz, left and right interleaved.
struct DecodedMusic {
    std::vector<int16_t> samples;

    int64_t FrameCount() const { return static_cast<int64_t>(samples.size() / 2); }
};

// The level block last handed to the device once playedFrames sample frames have been played
// since playback began; -1 before playback.
int64_t LevelBlockAt(int64_t playedFrames);

// sqrt(left² + right²) of that block's per-channel peaks, as the show's music stream reports it:
// 0 before playback and once the block lies past the end; the last block may be short.
float LevelAt(const DecodedMusic& music, int64_t playedFrames);
