// The master stage: the passages' drive, accents lifted to their ceilings, a look-ahead limiter
// that follows the level plan, and the closing fade.
#include "generators/music/master.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <vector>

#include "generators/music/level_meter.h"
#include "generators/music/timing.h"

namespace music {

namespace {

constexpr double accentOpen = 0.002;
constexpr double accentClose = 0.012;  // a slower close keeps the gain change inaudible
constexpr int lookAheadFrames = 64;
constexpr double releaseSeconds = 0.06;
// A hit quieter than its ceiling is lifted a little past it, so the limiter lands it on the
// ceiling; the lift ramps in and out so it is heard as a harder hit, not a jump in volume.
constexpr float liftOvershoot = 1.1f;
constexpr float largestLift = 4.0f;
constexpr double liftRampIn = 0.005;
constexpr double liftRampOut = 0.03;

double FrameSeconds(int64_t frame)
{
    return static_cast<double>(frame) / sampleRate;
}

void ApplyDrive(StereoBuffer& mix, const LevelPlan& plan)
{
    for (size_t i = 0; i < mix.Frames(); ++i) {
        const float drive = plan.DriveAt(FrameSeconds(static_cast<int64_t>(i)));
        mix.left[i] *= drive;
        mix.right[i] *= drive;
    }
}

float PeakBetween(const StereoBuffer& mix, int64_t first, int64_t end)
{
    float peak = 0.0f;
    for (int64_t frame = std::max<int64_t>(first, 0);
         frame < std::min<int64_t>(end, static_cast<int64_t>(mix.Frames())); ++frame) {
        const size_t i = static_cast<size_t>(frame);
        peak = std::max({peak, std::fabs(mix.left[i]), std::fabs(mix.right[i])});
    }
    return peak;
}

// The show reads the level in blocks counted from the start of the track. The weakest block of an
// accent's window decides its lift, so every block of the window reaches the ceiling and the flash
// does not flicker off and on as the hit decays. A block that barely touches the window is left
// out.
float WeakestBlockPeak(const StereoBuffer& mix, int64_t first, int64_t end)
{
    float weakest = 0.0f;
    bool found = false;
    for (int64_t block = first / levelBlockFrames * levelBlockFrames; block < end;
         block += levelBlockFrames) {
        const int64_t from = std::max(block, first);
        const int64_t to = std::min(block + levelBlockFrames, end);
        if (to - from < levelBlockFrames / 4)
            continue;
        const float peak = PeakBetween(mix, from, to);
        weakest = found ? std::min(weakest, peak) : peak;
        found = true;
    }
    return weakest;
}

void LiftAccents(StereoBuffer& mix, const LevelPlan& plan)
{
    for (const Accent& accent : plan.accents) {
        const double opens = accent.time - accentLead;
        const double closes = accent.time + accentSpan;
        const float peak = WeakestBlockPeak(mix, FrameAt(accent.time), FrameAt(closes));
        if (peak <= 0.0f || peak >= accent.ceiling * liftOvershoot)
            continue;
        const double lift = std::min(accent.ceiling * liftOvershoot / peak, largestLift);
        const int64_t last =
            std::min<int64_t>(FrameAt(closes + liftRampOut), static_cast<int64_t>(mix.Frames()));
        for (int64_t frame = std::max<int64_t>(FrameAt(opens - liftRampIn), 0); frame < last;
             ++frame) {
            const double t = FrameSeconds(frame);
            double share = std::min(1.0, (t - (opens - liftRampIn)) / liftRampIn);
            if (t > closes)
                share = 1.0 - (t - closes) / liftRampOut;
            const float gain = static_cast<float>(1.0 + (lift - 1.0) * std::clamp(share, 0.0, 1.0));
            mix.left[static_cast<size_t>(frame)] *= gain;
            mix.right[static_cast<size_t>(frame)] *= gain;
        }
    }
}

std::vector<float> CeilingCurve(size_t frames, const LevelPlan& plan)
{
    std::vector<float> ceiling(frames);
    for (size_t i = 0; i < frames; ++i)
        ceiling[i] = plan.CeilingAt(FrameSeconds(static_cast<int64_t>(i)));
    for (const Accent& accent : plan.accents) {
        const double opens = accent.time - accentLead;
        const double closes = accent.time + accentSpan - accentClose;
        const int64_t last =
            std::min<int64_t>(FrameAt(accent.time + accentSpan), static_cast<int64_t>(frames));
        for (int64_t frame = std::max<int64_t>(FrameAt(opens), 0); frame < last; ++frame) {
            const double t = FrameSeconds(frame);
            double open = std::min(1.0, (t - opens) / accentOpen);
            if (t > closes)
                open = 1.0 - (t - closes) / accentClose;
            float& here = ceiling[static_cast<size_t>(frame)];
            here = std::max(here, here + (accent.ceiling - here) *
                                             static_cast<float>(std::clamp(open, 0.0, 1.0)));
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
        const double t = FrameSeconds(frame);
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
    ApplyDrive(master, plan);
    LiftAccents(master, plan);
    Limit(master, plan);
    FadeOut(master, plan.fadeStart, plan.fadeEnd);
    return master;
}

}  // namespace music
