// Band-limited sawtooth (polyBLEP) and a sine, the raw tones of the synth voices.
#pragma once

#include <cmath>

#include "generators/music/timing.h"

namespace music {

class SawOscillator {
public:
    explicit SawOscillator(double startPhase = 0.0) : phase(startPhase) {}

    float Next(double hz)
    {
        const double step = hz / sampleRate;
        double value = 2.0 * phase - 1.0 - BlepCorrection(phase, step);
        phase += step;
        if (phase >= 1.0)
            phase -= 1.0;
        return static_cast<float>(value);
    }

private:
    // Smooths the saw's reset over one sample on each side, which removes most aliasing.
    static double BlepCorrection(double t, double step)
    {
        if (t < step) {
            const double x = t / step;
            return x + x - x * x - 1.0;
        }
        if (t > 1.0 - step) {
            const double x = (t - 1.0) / step;
            return x * x + x + x + 1.0;
        }
        return 0.0;
    }

    double phase;
};

class SineOscillator {
public:
    explicit SineOscillator(double startPhase = 0.0) : phase(startPhase) {}

    float Next(double hz)
    {
        const double value = std::sin(twoPi * phase);
        phase += hz / sampleRate;
        if (phase >= 1.0)
            phase -= 1.0;
        return static_cast<float>(value);
    }

private:
    double phase;
};

}  // namespace music
