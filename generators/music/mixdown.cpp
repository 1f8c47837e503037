// The mix: the pad's filter sweeps, sidechain ducking, delay and reverb sends, bus levels.
#include "generators/music/mixdown.h"

#include <cmath>

#include "generators/music/effects.h"
#include "generators/music/filters.h"
#include "generators/music/timing.h"

namespace music {

namespace {

// The encoder drops the top octave at this quality and so shifts the peaks the limiter set; the mix
// loses it first (fourth-order Butterworth) so the decoded peaks stay close to the planned ones.
constexpr double encoderBandEdge = 15000.0;
constexpr double echoSeconds = 3.0 * stepSeconds;  // dotted eighth

double ExponentialRamp(double t, double t0, double t1, double fromHz, double toHz)
{
    const double x = (t - t0) / (t1 - t0);
    return fromHz * std::pow(toHz / fromHz, x);
}

// The pad opens slowly through the intro, sweeps up in both builds, sits darker in the break,
// closes in the outro.
double PadCutoffAt(double t)
{
    if (t < 1.0)
        return 250.0;
    if (t < 5.0)
        return ExponentialRamp(t, 1.0, 5.0, 250.0, 1800.0);
    if (t < 10.0)
        return ExponentialRamp(t, 5.0, 10.0, 600.0, 9000.0);
    if (t < 42.0)
        return 5000.0;
    if (t < 58.0)
        return ExponentialRamp(t, 42.0, 58.0, 1200.0, 3500.0);
    if (t < 63.0)
        return ExponentialRamp(t, 58.0, 63.0, 700.0, 9000.0);
    if (t < 95.0)
        return 6500.0;
    return ExponentialRamp(t, 95.0, 110.0, 5000.0, 450.0);
}

void RemoveDc(StereoBuffer& mix)
{
    DcBlocker left, right;
    for (size_t i = 0; i < mix.Frames(); ++i) {
        mix.left[i] = left.Process(mix.left[i]);
        mix.right[i] = right.Process(mix.right[i]);
    }
}

}  // namespace

StereoBuffer MixStems(Stems& stems)
{
    const size_t frames = stems.kick.Frames();
    ApplyLowPassSweep(stems.pad, PadCutoffAt, 0.9);
    ApplyGain(stems.bass, DuckingCurve(frames, stems.kickTimes, 0.85f, 0.18));
    ApplyGain(stems.pad, DuckingCurve(frames, stems.kickTimes, 0.65f, 0.38));
    ApplyGain(stems.arp, DuckingCurve(frames, stems.kickTimes, 0.5f, 0.3));
    ApplyGain(stems.lead, DuckingCurve(frames, stems.kickTimes, 0.25f, 0.2));

    StereoBuffer echoSend(frames);
    echoSend.AddScaled(stems.lead, 1.0f);
    echoSend.AddScaled(stems.arp, 0.7f);
    const StereoBuffer echoes = PingPongDelay(echoSend, echoSeconds, 0.42f);

    StereoBuffer reverbSend(frames);
    reverbSend.AddScaled(stems.pad, 0.5f);
    reverbSend.AddScaled(stems.lead, 0.4f);
    reverbSend.AddScaled(stems.arp, 0.5f);
    reverbSend.AddScaled(stems.percussion, 0.3f);
    reverbSend.AddScaled(stems.impacts, 0.5f);
    reverbSend.AddScaled(echoes, 0.3f);
    const StereoBuffer hall = Reverb(reverbSend, 0.8f, 0.5f);

    StereoBuffer mix(frames);
    mix.AddScaled(stems.kick, 0.75f);
    mix.AddScaled(stems.percussion, 0.34f);
    mix.AddScaled(stems.bass, 0.26f);
    mix.AddScaled(stems.pad, 0.21f);
    mix.AddScaled(stems.lead, 0.26f);
    mix.AddScaled(stems.arp, 0.3f);
    mix.AddScaled(stems.impacts, 0.5f);
    mix.AddScaled(echoes, 0.08f);
    mix.AddScaled(hall, 0.3f);

    RemoveDc(mix);
    const auto bandEdge = [](double) { return encoderBandEdge; };
    ApplyLowPassSweep(mix, bandEdge, 0.5412);
    ApplyLowPassSweep(mix, bandEdge, 1.3066);
    return mix;
}

}  // namespace music
