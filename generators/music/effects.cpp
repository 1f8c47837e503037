// Bus effects: reverb, ping-pong delay, sidechain ducking and a swept low-pass.
#include "generators/music/effects.h"

#include <algorithm>
#include <cmath>

#include "generators/music/filters.h"
#include "generators/music/timing.h"

namespace music {

namespace {

// Reverb and PingPongDelay return only the wet signal, exactly as long as their input, so a tail
// running past the end is cut. Reverb folds the input to mono and sends it through ReverbChannel
// once per side, where parallel CombFilters build the decay and AllPassFilters in series smear it.
// DuckingCurve only computes a gain per frame, which ApplyGain can multiply into a bus in place.
// Delay lines and filter states live inside one call, so a bus has to be processed in one piece.
class CombFilter {
public:
    CombFilter(size_t length, float feedback, float damping)
        : buffer(length, 0.0f), feedback(feedback), damping(damping)
    {
    }

    float Process(float input)
    {
        const float output = buffer[index];
        // One-pole low-pass inside the loop: higher damping keeps more of the previous value, so
        // treble dies faster than bass with each pass.
        filtered = output * (1.0f - damping) + filtered * damping;
        buffer[index] = input + filtered * feedback;
        index = (index + 1) % buffer.size();
        return output;
    }

private:
    std::vector<float> buffer;
    float feedback;
    float damping;
    float filtered = 0.0f;
    size_t index = 0;
};

class AllPassFilter {
public:
    explicit AllPassFilter(size_t length) : buffer(length, 0.0f) {}

    float Process(float input)
    {
        const float delayed = buffer[index];
        buffer[index] = input + delayed * 0.5f;
        index = (index + 1) % buffer.size();
        // An input of 1 comes out as -1 at once, then as 1, 0.5, 0.25 at each further buffer
        // length.
        return delayed - input;
    }

private:
    std::vector<float> buffer;
    size_t index = 0;
};

// One channel of the hall; the right channel uses slightly longer lines so the two decorrelate.
std::vector<float> ReverbChannel(const std::vector<float>& mono, size_t spread, float roomSize,
                                 float damping)
{
    const size_t combLengths[] = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
    const size_t allPassLengths[] = {556, 441, 341, 225};
    std::vector<CombFilter> combs;
    // roomSize 0..1 gives a feedback of 0.7..0.98; it has to stay under 1 for the tail to die
    // away.
    for (size_t length : combLengths)
        combs.emplace_back(length + spread, 0.7f + 0.28f * roomSize, damping * 0.4f);
    std::vector<AllPassFilter> allPasses;
    for (size_t length : allPassLengths)
        allPasses.emplace_back(length + spread);
    std::vector<float> out(mono.size());
    for (size_t i = 0; i < mono.size(); ++i) {
        float sum = 0.0f;
        for (CombFilter& comb : combs)
            sum += comb.Process(mono[i]);
        for (AllPassFilter& allPass : allPasses)
            sum = allPass.Process(sum);
        out[i] = sum;
    }
    return out;
}

}  // namespace

StereoBuffer Reverb(const StereoBuffer& input, float roomSize, float damping)
{
    // At a feedback of 0.98 a comb can build a steady input up 50 times, and eight of them are
    // summed, hence the small gain.
    const float inputGain = 0.015f;
    std::vector<float> mono(input.Frames());
    for (size_t i = 0; i < mono.size(); ++i)
        mono[i] = (input.left[i] + input.right[i]) * inputGain;
    StereoBuffer wet(input.Frames());
    wet.left = ReverbChannel(mono, 0, roomSize, damping);
    wet.right = ReverbChannel(mono, 23, roomSize, damping);
    return wet;
}

StereoBuffer PingPongDelay(const StereoBuffer& input, double delaySeconds, float feedback)
{
    // The delay must come to at least one frame, as this is both the line length and the modulus
    // below.
    const size_t delayFrames = static_cast<size_t>(FrameAt(delaySeconds));
    std::vector<float> lineLeft(delayFrames, 0.0f), lineRight(delayFrames, 0.0f);
    StateVariableFilter darkenLeft, darkenRight;
    darkenLeft.SetCutoff(3500.0, 0.6);
    darkenRight.SetCutoff(3500.0, 0.6);
    StereoBuffer wet(input.Frames());
    size_t index = 0;
    for (size_t i = 0; i < input.Frames(); ++i) {
        const float echoLeft = lineLeft[index];
        const float echoRight = lineRight[index];
        wet.left[i] = echoLeft;
        wet.right[i] = echoRight;
        const float mono = 0.5f * (input.left[i] + input.right[i]);
        // Only the left line takes the dry signal, and each line is fed from the other's echo. A
        // hit returns left after one delay, right after two at feedback times the level, then left
        // after three.
        lineLeft[index] = mono + darkenLeft.Process(echoRight).low * feedback;
        lineRight[index] = darkenRight.Process(echoLeft).low * feedback;
        index = (index + 1) % delayFrames;
    }
    return wet;
}

std::vector<float> DuckingCurve(size_t frames, const std::vector<double>& kickTimes, float depth,
                                double recoverSeconds)
{
    std::vector<float> gain(frames, 1.0f);
    const double fallSeconds = 0.004;  // a dip this short is heard as pumping, not as a click
    for (double kick : kickTimes) {
        const int64_t first = FrameAt(kick);
        const int64_t count = FrameAt(fallSeconds + recoverSeconds);
        for (int64_t i = 0; i < count; ++i) {
            const int64_t frame = first + i;
            // A kick near either end still ducks the frames that lie inside the curve.
            if (frame < 0 || frame >= static_cast<int64_t>(frames))
                continue;
            const double t = static_cast<double>(i) / sampleRate;
            double dip;
            if (t < fallSeconds) {
                dip = t / fallSeconds;
            } else {
                const double x = (t - fallSeconds) / recoverSeconds;
                // Smooth recovery with flat ends: halfway through, x = 0.5 gives a dip of 0.5, so
                // a depth of 0.6 leaves a gain of 0.7.
                dip = 1.0 - x * x * (3.0 - 2.0 * x);
            }
            // Taking the minimum, not the product, keeps overlapping kicks from ducking below 1 -
            // depth.
            gain[static_cast<size_t>(frame)] =
                std::min(gain[static_cast<size_t>(frame)], static_cast<float>(1.0 - depth * dip));
        }
    }
    return gain;
}

void ApplyGain(StereoBuffer& bus, const std::vector<float>& gain)
{
    for (size_t i = 0; i < bus.Frames() && i < gain.size(); ++i) {
        bus.left[i] *= gain[i];
        bus.right[i] *= gain[i];
    }
}

void ApplyLowPassSweep(StereoBuffer& bus, const std::function<double(double)>& cutoffAt,
                       double resonance)
{
    StateVariableFilter left, right;
    const size_t updateEvery = 16;
    for (size_t i = 0; i < bus.Frames(); ++i) {
        // Frame 0 has to update, since the low output stays at zero until a cutoff is set.
        if (i % updateEvery == 0) {
            const double hz = cutoffAt(static_cast<double>(i) / sampleRate);
            left.SetCutoff(hz, resonance);
            right.SetCutoff(hz, resonance);
        }
        bus.left[i] = left.Process(bus.left[i]).low;
        bus.right[i] = right.Process(bus.right[i]).low;
    }
}

}  // namespace music
