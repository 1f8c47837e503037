// Sine tones for the sound fixtures.
#include "tests/sound/test_signals.h"

#include <cmath>

namespace {

// Builds interleaved PCM frame by frame: all channels share one sine value, and each scales it by
// its own amplitude.
constexpr double sampleRate = 44100.0;
constexpr double twoPi = 6.283185307179586;
// With 32767, amplitude 1.0 fits int16_t at both extremes; larger amplitudes can go out of range.
constexpr float fullScale = 32767.0f;

}  // namespace

std::vector<int16_t> Sine(int frames, int channels, float frequency,
                          const std::function<float(int frame, int channel)>& amplitude)
{
    std::vector<int16_t> samples;
    samples.reserve(size_t(frames) * size_t(channels));
    for (int frame = 0; frame < frames; ++frame) {
        const float wave = float(std::sin(twoPi * frequency * frame / sampleRate));
        for (int channel = 0; channel < channels; ++channel)
            samples.push_back(int16_t(std::lround(fullScale * amplitude(frame, channel) * wave)));
    }
    return samples;
}
