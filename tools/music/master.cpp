// The master stage: a look-ahead limiter that follows the level plan, and the closing fade.
#include "tools/music/master.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <vector>

#include "tools/music/timing.h"

namespace music {

namespace {

constexpr double accentOpen = 0.002;
constexpr double accentClose = 0.012;  // a slower close keeps the gain change inaudible
constexpr int lookAheadFrames = 64;
constexpr double releaseSeconds = 0.06;

std::vector<float> CeilingCurve(size_t frames, const LevelPlan& plan)
{
    std::vector<float> ceiling(frames, plan.normalCeiling);
    for (const Accent& accent : plan.accents) {
        const double opens = accent.time - accentLead;
        const double closes = accent.time + accentSpan - accentClose;
        const int64_t last =
            std::min<int64_t>(FrameAt(accent.time + accentSpan), static_cast<int64_t>(frames));
        for (int64_t frame = std::max<int64_t>(FrameAt(opens), 0); frame < last; ++frame) {
            const double t = static_cast<double>(frame) / sampleRate;
            double open = std::min(1.0, (t - opens) / accentOpen);
            if (t > closes)
                open = 1.0 - (t - closes) / accentClose;
            const float level = plan.normalCeiling +
                (accent.ceiling - plan.normalCeiling) *
                    static_cast<float>(std::clamp(open, 0.0, 1.0));
            ceiling[static_cast<size_t>(frame)] =
                std::max(ceiling[static_cast<size_t>(frame)], level);
        }
    }
    return ceiling;
}

// Minimum of values[i .. i + window - 1] for every i, in one pass with a monotonic queue.
std::vector<float> ForwardMinimum(const std::vector<float>& values, size_t window)
{
    std::vector<float> result(values.size());
    std::deque<size_t> candidates;
    for (size_t k = values.size(); k-- > 0;) {
        while (!candidates.empty() && values[candidates.back()] >= values[k])
            candidates.pop_back();
        candidates.push_back(k);
        while (candidates.front() >= k + window)
            candidates.pop_front();
        result[k] = values[candidates.front()];
    }
    return result;
}

// The gain needed at each frame is looked ahead over the window, released slowly, then averaged
// over the same window: every frame the average covers already holds the peak's gain, so no peak
// passes the ceiling.
void Limit(StereoBuffer& mix, const LevelPlan& plan)
{
    const size_t frames = mix.Frames();
    const std::vector<float> ceiling = CeilingCurve(frames, plan);
    std::vector<float> needed(frames);
    for (size_t i = 0; i < frames; ++i) {
        const float peak = std::max(std::fabs(mix.left[i]), std::fabs(mix.right[i]));
        needed[i] = peak > ceiling[i] ? ceiling[i] / peak : 1.0f;
    }
    const std::vector<float> ahead = ForwardMinimum(needed, lookAheadFrames);
    const double releaseStep = 1.0 - std::exp(-1.0 / (releaseSeconds * sampleRate));
    std::vector<double> released(frames);
    double gain = 1.0;
    for (size_t i = 0; i < frames; ++i) {
        gain = std::min(static_cast<double>(ahead[i]), gain + (1.0 - gain) * releaseStep);
        released[i] = gain;
    }
    double windowSum = 0.0;
    for (size_t i = 0; i < frames; ++i) {
        windowSum += released[i];
        if (i >= lookAheadFrames)
            windowSum -= released[i - lookAheadFrames];
        const double smoothed =
            windowSum / static_cast<double>(std::min<size_t>(i + 1, lookAheadFrames));
        mix.left[i] = static_cast<float>(mix.left[i] * smoothed);
        mix.right[i] = static_cast<float>(mix.right[i] * smoothed);
    }
}

// Gain falls smoothly from 1 at start to 0 at end and stays 0 after it.
void FadeOut(StereoBuffer& mix, double start, double end)
{
    for (int64_t frame = std::max<int64_t>(FrameAt(start), 0);
         frame < static_cast<int64_t>(mix.Frames()); ++frame) {
        const double t = static_cast<double>(frame) / sampleRate;
        const double remaining = std::clamp((end - t) / (end - start), 0.0, 1.0);
        const float gain = static_cast<float>(remaining * remaining);
        mix.left[static_cast<size_t>(frame)] *= gain;
        mix.right[static_cast<size_t>(frame)] *= gain;
    }
}

}  // namespace

StereoBuffer Master(const StereoBuffer& mix, const LevelPlan& plan)
{
    StereoBuffer master = mix;
    Limit(master, plan);
    FadeOut(master, plan.fadeStart, plan.fadeEnd);
    return master;
}

}  // namespace music
