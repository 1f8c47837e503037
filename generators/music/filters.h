// State-variable filter (trapezoidal, stable under fast cutoff changes) and a DC-blocking
// high-pass.
#pragma once

namespace music {

class StateVariableFilter {
public:
    struct Outputs {
        float low;
        float band;
        float high;
    };

    // resonance: 0.5 is gentle, 0.707 flat, higher values ring at the cutoff.
    void SetCutoff(double hz, double resonance);
    Outputs Process(float input);

private:
    double a1 = 0.0, a2 = 0.0, a3 = 0.0, damping = 1.0;
    double state1 = 0.0, state2 = 0.0;
};

class DcBlocker {
public:
    float Process(float input)
    {
        const float output = input - previousInput + 0.9995f * previousOutput;
        previousInput = input;
        previousOutput = output;
        return output;
    }

private:
    float previousInput = 0.0f;
    float previousOutput = 0.0f;
};

}  // namespace music
