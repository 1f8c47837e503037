// Bus effects: reverb, ping-pong delay, sidechain ducking and a swept low-pass.
#pragma once

#include <functional>
#include <vector>

#include "generators/music/stereo_buffer.h"

namespace music {

// Returns the wet signal of a comb-and-allpass hall; roomSize and damping are 0..1.
StereoBuffer Reverb(const StereoBuffer& input, float roomSize, float damping);

// Returns the wet echoes, bouncing left and right, each one darker than the last.
StereoBuffer PingPongDelay(const StereoBuffer& input, double delaySeconds, float feedback);

// Gain per frame that dips by depth at each kick and recovers over recoverSeconds: the pumping
// groove.
std::vector<float> DuckingCurve(size_t frames, const std::vector<double>& kickTimes, float depth,
                                double recoverSeconds);

void ApplyGain(StereoBuffer& bus, const std::vector<float>& gain);

// Low-pass whose cutoff in Hz follows cutoffAt(seconds).
void ApplyLowPassSweep(StereoBuffer& bus, const std::function<double(double)>& cutoffAt,
                       double resonance);

}  // namespace music
