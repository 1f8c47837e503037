// Attack-decay-sustain-release envelope with a linear release, so notes start and end without
// clicks.
#pragma once

#include <cmath>

namespace music {

struct Envelope {
    double attack;   // seconds to full level
    double decay;    // time constant of the fall towards sustain
    double sustain;  // level held while the note is down
    double release;  // seconds from note off to silence

    double At(double t, double gate) const
    {
        if (t < 0.0)
            return 0.0;
        if (t < gate)
            return Held(t);
        const double remaining = 1.0 - (t - gate) / release;
        return remaining > 0.0 ? Held(gate) * remaining : 0.0;
    }

    double Length(double gate) const { return gate + release; }

private:
    double Held(double t) const
    {
        if (t < attack)
            return t / attack;
        return sustain + (1.0 - sustain) * std::exp(-(t - attack) / decay);
    }
};

// Linear fade to zero over the last fadeLength seconds before end, to cut a decaying tail without a
// click.
inline double TailFade(double t, double end, double fadeLength)
{
    if (t >= end)
        return 0.0;
    if (t <= end - fadeLength)
        return 1.0;
    return (end - t) / fadeLength;
}

}  // namespace music
