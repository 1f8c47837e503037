// PCM test signals: sine tones whose amplitude the test chooses per frame and channel.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

// Interleaved 16-bit sine at frequency Hz (44.1 kHz); amplitude(frame, channel) is in full scale.
std::vector<int16_t> Sine(int frames, int channels, float frequency,
                          const std::function<float(int frame, int channel)>& amplitude);
