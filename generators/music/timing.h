// Sample rate, tempo and the conversions from seconds and notes that every part of the generator
// shares.
#pragma once

#include <cmath>
#include <cstdint>

#include "facts/show_facts.h"

namespace music {

constexpr int sampleRate = musicFramesPerSecond;
constexpr double beatSeconds = 0.5;  // 120 BPM
constexpr double barSeconds = 4.0 * beatSeconds;
constexpr double stepSeconds = beatSeconds / 4.0;  // one sixteenth note
constexpr double songSeconds = 110.0;
constexpr double twoPi = 6.283185307179586;

inline int64_t FrameAt(double seconds)
{
    return std::llround(seconds * sampleRate);
}

inline double MidiToHz(double note)
{
    return 440.0 * std::pow(2.0, (note - 69.0) / 12.0);
}

// A seed that differs per note, so that noise-based hits vary yet every run renders the same bytes.
inline uint32_t SeedAt(double seconds, uint32_t salt)
{
    return static_cast<uint32_t>(FrameAt(seconds)) * 2654435761u + salt * 40503u + 1u;
}

}  // namespace music
