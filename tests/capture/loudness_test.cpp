// The video's music mastering: one fixed gain to the target loudness, and a gain reduction only
// around the peaks that would pass the true-peak ceiling; the samples elsewhere are the track's
// times that one gain.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <vector>

#include "facts/show_facts.h"
#include "programs/capture/loudness.h"

namespace {

constexpr double pi = 3.14159265358979;
constexpr int seconds = 20;
constexpr int burstFrames = 441;  // 10 ms
constexpr int burstStarts[] = {5 * musicFramesPerSecond, 10 * musicFramesPerSecond,
                               15 * musicFramesPerSecond};

// A quiet 440 Hz tone with three loud 10 ms bursts on it, in stereo.
std::vector<int16_t> ToneWithBursts()
{
    std::vector<int16_t> samples(size_t(2) * seconds * musicFramesPerSecond);
    for (int frame = 0; frame < seconds * musicFramesPerSecond; ++frame) {
        bool inBurst = false;
        for (int start : burstStarts)
            inBurst = inBurst || (frame >= start && frame < start + burstFrames);
        const double amplitude = inBurst ? 0.9 : 0.05;
        const double value = amplitude * std::sin(2 * pi * 440 * frame / musicFramesPerSecond);
        samples[2 * frame] = samples[2 * frame + 1] = int16_t(std::lround(value * 32767));
    }
    return samples;
}

bool NearABurst(int frame)
{
    for (int start : burstStarts) {
        if (std::abs(frame - start) < musicFramesPerSecond / 10)
            return true;
    }
    return false;
}

TEST(Loudness, OneGainToTheTargetAndOnlyThePeaksOverTheCeilingTurnedDown)
{
    const std::vector<int16_t> track = ToneWithBursts();
    const MasteredMusic music = MasterToLoudness(track, defaultLoudness);
    EXPECT_LT(music.before.integrated, -20.0);
    EXPECT_GT(music.before.truePeak, -1.0);
    EXPECT_NEAR(music.after.integrated, defaultLoudness, 0.2);
    EXPECT_LE(music.after.truePeak, truePeakCeiling);
    EXPECT_EQ(music.limitedPeaks, 3);

    // Away from the bursts every sample is the track's times the one gain.
    const double gain = std::pow(10.0, music.gain / 20.0);
    ASSERT_EQ(music.samples.size(), track.size());
    int compared = 0;
    for (int frame = 0; frame < seconds * musicFramesPerSecond; ++frame) {
        if (NearABurst(frame))
            continue;
        ASSERT_NEAR(music.samples[2 * frame], track[2 * frame] * gain, 1.0) << "frame " << frame;
        ++compared;
    }
    EXPECT_GT(compared, 19 * musicFramesPerSecond);
}

TEST(Loudness, OffKeepsTheTrackAsItIs)
{
    const std::vector<int16_t> track = ToneWithBursts();
    const MasteredMusic music = KeepLoudness(track);
    EXPECT_EQ(music.samples, track);
    EXPECT_EQ(music.after.integrated, music.before.integrated);
    EXPECT_EQ(music.gain, 0.0);
}

}  // namespace
