// State-variable filter coefficients and per-sample update.
#include "generators/music/filters.h"

#include <algorithm>
#include <cmath>

#include "generators/music/timing.h"

namespace music {

// SetCutoff turns a frequency into coefficients, and Process runs one sample through two
// integrator states that a cutoff change leaves intact, so sweeps continue smoothly.
void StateVariableFilter::SetCutoff(double hz, double resonance)
{
    // The tangent below grows without bound as hz nears half the sample rate, so the cutoff stops
    // short of it.
    const double nyquistSafe = std::clamp(hz, 10.0, sampleRate * 0.45);
    const double g = std::tan(twoPi * 0.5 * nyquistSafe / sampleRate);
    damping = 1.0 / (2.0 * resonance);
    a1 = 1.0 / (1.0 + g * (g + 2.0 * damping));
    a2 = g * a1;
    a3 = g * a2;
}

StateVariableFilter::Outputs StateVariableFilter::Process(float input)
{
    const double v3 = input - state2;
    const double v1 = a1 * state1 + a2 * v3;
    const double v2 = state2 + a2 * state1 + a3 * v3;
    state1 = 2.0 * v1 - state1;
    state2 = 2.0 * v2 - state2;
    const double high = input - 2.0 * damping * v1 - v2;
    return {static_cast<float>(v2), static_cast<float>(v1), static_cast<float>(high)};
}

}  // namespace music
