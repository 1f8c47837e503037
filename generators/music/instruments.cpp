// Pitched synth voices: oscillators shaped by envelopes and per-note filters.
#include "generators/music/instruments.h"

#include <cmath>

#include "generators/music/envelope.h"
#include "generators/music/filters.h"
#include "generators/music/noise_source.h"
#include "generators/music/oscillators.h"
#include "generators/music/timing.h"

namespace music {

namespace {

// Each Add function renders one note frame by frame: saws, detuned against each other, are shaped
// by an amplitude envelope and, except in the pad, a falling low-pass, then added to the buffer
// from the note's start frame. Oscillators and filters are local to the call, so notes share
// nothing but the output and can be rendered in any order.
double CentsToRatio(double cents)
{
    return std::pow(2.0, cents / 1200.0);
}

// Random start phases keep stacked saws from lining up into one loud spike at the note start.
double StartPhase(NoiseSource& noise)
{
    // Moves a value in -1..1 onto a phase in 0..1.
    return 0.5 + 0.5 * noise.Next();
}

}  // namespace

void AddBassNote(StereoBuffer& out, double time, double length, int note, float velocity)
{
    const Envelope amp{0.003, 0.12, 0.65, 0.02};
    const int64_t start = FrameAt(time);
    // Covers the release as well as the held length, so the envelope gets down to zero before the
    // loop stops.
    const int frames = static_cast<int>(amp.Length(length) * sampleRate);
    const double hz = MidiToHz(note);
    SawOscillator sawA(0.0), sawB(0.5);
    SineOscillator sub;
    StateVariableFilter lowPass;
    for (int i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / sampleRate;
        // Velocity opens the filter as well as raising the level: at 1 the cutoff starts at 1660
        // Hz, is near 712 Hz after 0.06 s and settles towards 160 Hz.
        lowPass.SetCutoff(160.0 + 1500.0 * velocity * std::exp(-t / 0.06), 0.9);
        const double raw =
            0.5 * (sawA.Next(hz * CentsToRatio(-6.0)) + sawB.Next(hz * CentsToRatio(6.0)));
        // The sub joins after the low-pass, so the low end holds steady while the saws darken.
        const double sample =
            (lowPass.Process(static_cast<float>(raw)).low + 0.7 * sub.Next(hz * 0.5)) *
            amp.At(t, length) * velocity;
        out.Add(start + i, static_cast<float>(sample), static_cast<float>(sample));
    }
}

void AddPadNote(StereoBuffer& out, double time, double length, int note, float velocity,
                double attack, double release)
{
    const Envelope amp{attack, 0.8, 0.85, release};
    const int64_t start = FrameAt(time);
    const int frames = static_cast<int>(amp.Length(length) * sampleRate);
    const double hz = MidiToHz(note);
    constexpr int voices = 7;
    const double detuneCents[voices] = {-19.0, -12.0, -6.0, 0.0, 5.0, 11.0, 18.0};
    const double pan[voices] = {-0.9, 0.6, -0.3, 0.0, 0.35, -0.65, 0.85};
    // Seeding from the note's own time and pitch keeps its phases independent of the notes
    // rendered before it.
    NoiseSource noise(SeedAt(time, static_cast<uint32_t>(note)));
    // Braced initialisers run left to right, so each saw gets its draw from the noise in a fixed
    // order.
    SawOscillator saws[voices] = {
        SawOscillator(StartPhase(noise)), SawOscillator(StartPhase(noise)),
        SawOscillator(StartPhase(noise)), SawOscillator(StartPhase(noise)),
        SawOscillator(StartPhase(noise)), SawOscillator(StartPhase(noise)),
        SawOscillator(StartPhase(noise))};
    double leftGain[voices], rightGain[voices];
    for (int v = 0; v < voices; ++v) {
        // Equal-power pan: -1..1 maps to a quarter turn, so the squares of both gains add up to 1
        // and a centred voice gets about 0.707 per side.
        leftGain[v] = std::cos((pan[v] + 1.0) * twoPi / 8.0);
        rightGain[v] = std::sin((pan[v] + 1.0) * twoPi / 8.0);
    }
    // Saws at unrelated phases add in power, not in amplitude, so seven of them are scaled by 1 /
    // sqrt(7), about 0.38.
    const double norm = 1.0 / std::sqrt(static_cast<double>(voices));
    for (int i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / sampleRate;
        double left = 0.0, right = 0.0;
        for (int v = 0; v < voices; ++v) {
            const double s = saws[v].Next(hz * CentsToRatio(detuneCents[v]));
            left += s * leftGain[v];
            right += s * rightGain[v];
        }
        const double gain = amp.At(t, length) * velocity * norm;
        out.Add(start + i, static_cast<float>(left * gain), static_cast<float>(right * gain));
    }
}

void AddLeadNote(StereoBuffer& out, double time, double length, int note, float velocity)
{
    const Envelope amp{0.004, 0.25, 0.6, 0.08};
    const int64_t start = FrameAt(time);
    const int frames = static_cast<int>(amp.Length(length) * sampleRate);
    const double hz = MidiToHz(note);
    SawOscillator sawLeft(0.1), sawRight(0.6);
    SineOscillator body;
    StateVariableFilter lowLeft, lowRight;
    for (int i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / sampleRate;
        // The cutoff moves slowly enough to refresh every 8 frames; both sides get the same value
        // but keep separate filter states.
        if (i % 8 == 0) {
            const double cutoff = 1100.0 + 4500.0 * std::exp(-t / 0.18);
            lowLeft.SetCutoff(cutoff, 1.1);
            lowRight.SetCutoff(cutoff, 1.1);
        }
        // No vibrato for the first 0.2 s, then the depth grows to 0.12 semitones at 0.5 s; at 0.35
        // s it is 0.06.
        const double vibratoDepth = t > 0.2 ? std::min(1.0, (t - 0.2) / 0.3) * 0.12 : 0.0;
        // Dividing semitones by 12 gives octaves, so the pitch swings by equal ratios up and down.
        const double bend = std::pow(2.0, vibratoDepth * std::sin(twoPi * 5.5 * t) / 12.0);
        const double bodyTone = 0.35 * body.Next(hz * bend * 0.5);
        const double gain = amp.At(t, length) * velocity;
        const double left =
            lowLeft.Process(sawLeft.Next(hz * bend * CentsToRatio(-8.0))).low + bodyTone;
        const double right =
            lowRight.Process(sawRight.Next(hz * bend * CentsToRatio(8.0))).low + bodyTone;
        out.Add(start + i, static_cast<float>(left * gain), static_cast<float>(right * gain));
    }
}

void AddPluckNote(StereoBuffer& out, double time, int note, float velocity, float pan)
{
    // A pluck has no held length: it decays from the start and ends here whatever the tempo.
    const double length = 0.6;
    const int64_t start = FrameAt(time);
    const int frames = static_cast<int>(length * sampleRate);
    const double hz = MidiToHz(note);
    SawOscillator sawA(0.0), sawB(0.3);
    StateVariableFilter lowPass;
    const double leftGain = std::cos((pan + 1.0) * twoPi / 8.0);
    const double rightGain = std::sin((pan + 1.0) * twoPi / 8.0);
    for (int i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / sampleRate;
        if (i % 8 == 0)
            lowPass.SetCutoff(350.0 + 4200.0 * std::exp(-t / 0.05), 1.3);
        const double raw = 0.5 * (sawA.Next(hz) + sawB.Next(hz * CentsToRatio(9.0)));
        // The 2 ms rise avoids a click at the start. At 0.55 s the decay is still at about 0.03,
        // so TailFade takes the last 50 ms to zero.
        const double amp =
            std::min(1.0, t / 0.002) * std::exp(-t / 0.16) * TailFade(t, length, 0.05) * velocity;
        const double sample = lowPass.Process(static_cast<float>(raw)).low * amp;
        out.Add(start + i, static_cast<float>(sample * leftGain),
                static_cast<float>(sample * rightGain));
    }
}

}  // namespace music
