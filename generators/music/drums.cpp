// Drum and impact voices built from pitch-swept sines and filtered noise.
#include "generators/music/drums.h"

#include <algorithm>
#include <cmath>

#include "generators/music/envelope.h"
#include "generators/music/filters.h"
#include "generators/music/noise_source.h"
#include "generators/music/timing.h"

namespace music {

namespace {

// Renders each drum or effect sample by sample into the given buffer, from the frame its start
// time falls on. Kick and boom share AddPitchDrop's falling sine, while the other voices are
// mainly noise shaped by a filter's band or high output. Filters and phases carry state from one
// sample to the next, so every call makes its own and runs through its frames in order. The noise
// seed comes from the start time and a number that differs for each voice.
constexpr double clickSeconds = 0.0005;  // attack ramp that keeps every hit free of a step

// A sine whose pitch falls from endHz + sweepHz towards endHz, lightly saturated for weight.
void AddPitchDrop(StereoBuffer& out, double time, float velocity, double endHz, double sweepHz,
                  double pitchTime, double decayTime, double length, uint32_t salt)
{
    const int64_t start = FrameAt(time);
    const int frames = static_cast<int>(length * sampleRate);
    NoiseSource noise(SeedAt(time, salt));
    StateVariableFilter clickTone;
    clickTone.SetCutoff(3000.0, 0.7);
    double phase = 0.0;
    const double drive = 1.8;
    // Scales the saturation so that a body of 1 comes out as 1 again. Lower levels are lifted: 0.5
    // becomes about 0.76.
    const double driveNorm = 1.0 / std::tanh(drive);
    for (int i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / sampleRate;
        // Phase counts cycles and is summed step by step, because the pitch changes on the way. A
        // kick starts at 47 + 130 = 177 Hz and is down to about 95 Hz after 32 ms.
        phase += (endHz + sweepHz * std::exp(-t / pitchTime)) / sampleRate;
        const double amp =
            std::min(1.0, t / clickSeconds) * std::exp(-t / decayTime) * TailFade(t, length, 0.05);
        const double click = clickTone.Process(noise.Next()).low * std::exp(-t / 0.002) * 0.5;
        const double body = std::sin(twoPi * phase) * amp + click * std::min(1.0, t / clickSeconds);
        // Velocity is applied after the saturation, so a soft hit has the same tone as a loud one.
        const float sample = static_cast<float>(std::tanh(drive * body) * driveNorm) * velocity;
        out.Add(start + i, sample, sample);
    }
}

// Two independently filtered noise channels give hats, claps and cymbals their width.
struct StereoNoise {
    NoiseSource left;
    NoiseSource right;
    // The exclusive-or with a nonzero constant gives the right side a different seed from the
    // left, whatever the seed is.
    explicit StereoNoise(uint32_t seed) : left(seed), right(seed ^ 0x9e3779b9u) {}
};

}  // namespace

void AddKick(StereoBuffer& out, double time, float velocity)
{
    AddPitchDrop(out, time, velocity, 47.0, 130.0, 0.032, 0.15, 0.42, 1);
}

void AddBoom(StereoBuffer& out, double time, float velocity)
{
    // Compared with the kick, the pitch falls more slowly to a lower end and the sound decays over
    // 0.7 s instead of 0.15 s.
    AddPitchDrop(out, time, velocity, 36.0, 150.0, 0.06, 0.7, 2.2, 2);
}

void AddClap(StereoBuffer& out, double time, float velocity)
{
    const int64_t start = FrameAt(time);
    const double length = 0.4;
    const int frames = static_cast<int>(length * sampleRate);
    StereoNoise noise(SeedAt(time, 3));
    StateVariableFilter bandLeft, bandRight;
    bandLeft.SetCutoff(1250.0, 1.4);
    bandRight.SetCutoff(1350.0, 1.4);
    const double burstGap = 0.011;
    for (int i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / sampleRate;
        double burst = 0.0;
        // Three bursts start at 0, 11 and 22 ms. The loudest one counts, not their sum, so
        // overlapping bursts do not pile up: the first has dropped to about 0.11 when the second
        // begins.
        for (int b = 0; b < 3; ++b) {
            const double since = t - b * burstGap;
            if (since >= 0.0)
                burst =
                    std::max(burst, std::min(1.0, since / clickSeconds) * std::exp(-since / 0.005));
        }
        // The longer tail enters at 33 ms, one gap after the last burst, and carries the rest of
        // the clap.
        const double tailStart = 3 * burstGap;
        const double tail = t >= tailStart ? 0.8 * std::exp(-(t - tailStart) / 0.1) : 0.0;
        const double amp = std::max(burst, tail) * TailFade(t, length, 0.05) * 2.2 * velocity;
        out.Add(start + i, static_cast<float>(bandLeft.Process(noise.left.Next()).band * amp),
                static_cast<float>(bandRight.Process(noise.right.Next()).band * amp));
    }
}

void AddSnare(StereoBuffer& out, double time, float velocity)
{
    const int64_t start = FrameAt(time);
    const double length = 0.3;
    const int frames = static_cast<int>(length * sampleRate);
    StereoNoise noise(SeedAt(time, 4));
    StateVariableFilter toneLeft, toneRight;
    toneLeft.SetCutoff(2600.0, 0.8);
    toneRight.SetCutoff(2900.0, 0.8);
    double phase = 0.0;
    for (int i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / sampleRate;
        // The drum tone falls from 245 Hz towards 185 Hz within a few hundredths of a second.
        phase += (185.0 + 60.0 * std::exp(-t / 0.01)) / sampleRate;
        const double attack = std::min(1.0, t / clickSeconds) * TailFade(t, length, 0.04);
        // The tone fades faster than the rattle, 45 ms against 110 ms, so the hit ends as noise.
        // Both sides share the tone, which keeps it in the centre while the noise spreads.
        const double body = std::sin(twoPi * phase) * std::exp(-t / 0.045) * 0.6;
        const double rattle = std::exp(-t / 0.11);
        const float left = static_cast<float>(
            (body + toneLeft.Process(noise.left.Next()).band * rattle * 1.6) * attack * velocity);
        const float right = static_cast<float>(
            (body + toneRight.Process(noise.right.Next()).band * rattle * 1.6) * attack * velocity);
        out.Add(start + i, left, right);
    }
}

void AddHat(StereoBuffer& out, double time, float velocity, double decaySeconds, float pan)
{
    const int64_t start = FrameAt(time);
    // After six decay times the envelope is down to about 0.25 percent, so little is left to cut
    // off. A decay of 0.028 s gives 0.168 s of sound.
    const double length = decaySeconds * 6.0;
    const int frames = static_cast<int>(length * sampleRate);
    NoiseSource noise(SeedAt(time, 5));
    StateVariableFilter highPass;
    highPass.SetCutoff(7500.0, 0.9);
    // Equal-power panning: pan runs from -1, left only, to 1, right only, and the squares of the
    // gains add up to 1. Pan 0 gives about 0.707 on each side.
    const double leftGain = std::cos((pan + 1.0) * twoPi / 8.0);
    const double rightGain = std::sin((pan + 1.0) * twoPi / 8.0);
    for (int i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / sampleRate;
        const double amp =
            std::min(1.0, t / 0.0002) * std::exp(-t / decaySeconds) * TailFade(t, length, 0.01);
        const double sample = highPass.Process(noise.Next()).high * amp * velocity;
        out.Add(start + i, static_cast<float>(sample * leftGain),
                static_cast<float>(sample * rightGain));
    }
}

void AddCrash(StereoBuffer& out, double time, float velocity)
{
    const int64_t start = FrameAt(time);
    const double length = 3.0;
    const int frames = static_cast<int>(length * sampleRate);
    StereoNoise noise(SeedAt(time, 6));
    StateVariableFilter highLeft, highRight;
    highLeft.SetCutoff(4200.0, 0.8);
    highRight.SetCutoff(4600.0, 0.8);
    // Inharmonic partials give the wash a metallic ring.
    const double partials[] = {431.0, 607.3, 739.2, 1045.4, 1080.0, 1600.0};
    // Staggered starting phases keep the six waves from all switching at the same moment at the
    // start. There must be one for each partial.
    double phases[6] = {0.0, 0.13, 0.29, 0.41, 0.57, 0.71};
    StateVariableFilter metalHigh;
    metalHigh.SetCutoff(3000.0, 0.7);
    for (int i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / sampleRate;
        double metal = 0.0;
        for (int p = 0; p < 6; ++p) {
            phases[p] += partials[p] / sampleRate;
            // Keeping the phase within one cycle lets the test below make a square wave, 1 in the
            // first half and -1 in the second.
            phases[p] -= std::floor(phases[p]);
            metal += phases[p] < 0.5 ? 1.0 : -1.0;
        }
        const double ring = metalHigh.Process(static_cast<float>(metal / 6.0)).high;
        // Two decays overlap: a splash gone within a fraction of a second and a wash that lasts.
        // Their weights add up to 1.
        const double amp = std::min(1.0, t / 0.001) *
                           (0.6 * std::exp(-t / 0.9) + 0.4 * std::exp(-t / 0.06)) *
                           TailFade(t, length, 0.3) * velocity;
        const double shared = ring * 0.35;
        out.Add(start + i,
                static_cast<float>((highLeft.Process(noise.left.Next()).high + shared) * amp),
                static_cast<float>((highRight.Process(noise.right.Next()).high + shared) * amp));
    }
}

void AddRiser(StereoBuffer& out, double start, double length, float velocity)
{
    const int64_t first = FrameAt(start);
    const int frames = static_cast<int>(length * sampleRate);
    StereoNoise noise(SeedAt(start, 7));
    StateVariableFilter bandLeft, bandRight;
    for (int i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / sampleRate;
        const double progress = t / length;
        // The cutoff moves every 16 samples, which spares a power and a filter update on the
        // others; sample 0 sets it before the first Process.
        if (i % 16 == 0) {
            // Rises from 300 Hz towards 9000 Hz by equal ratios in equal times, so halfway it is
            // at about 1643 Hz.
            const double hz = 300.0 * std::pow(30.0, progress);
            bandLeft.SetCutoff(hz, 2.5);
            bandRight.SetCutoff(hz * 1.07, 2.5);
        }
        // The squared progress starts from silence and needs no attack ramp; halfway through, the
        // level is a quarter.
        const double amp = progress * progress * TailFade(t, length, 0.01) * velocity;
        out.Add(first + i, static_cast<float>(bandLeft.Process(noise.left.Next()).band * amp),
                static_cast<float>(bandRight.Process(noise.right.Next()).band * amp));
    }
}

}  // namespace music
