// The level arithmetic on its own: peaks per channel, full scale 1.0, only the frames asked for.
#include <vector>

#include <gtest/gtest.h>

#include "sound/peak_levels.h"

// Runs PeakLevels over small interleaved stereo buffers and compares both results exactly. Samples
// are scaled by 1/32768, so -32768 gives 1.0, and the last case's loud second frame must not
// count.
TEST(PeakLevels, PeakOfEachChannelOverTheGivenFrames)
{
    struct Case {
        std::vector<int16_t> samples;
        int frames;
        float left;
        float right;
    };
    const Case cases[] = {
        {{}, 0, 0.0f, 0.0f},
        {{0, 0, 0, 0}, 2, 0.0f, 0.0f},
        {{-32768, 0}, 1, 1.0f, 0.0f},
        {{0, 32767}, 1, 0.0f, 32767.0f / 32768.0f},
        {{16384, -100, -8192, -16384}, 2, 0.5f, 0.5f},
        {{100, -200, 32767, 32767}, 1, 100.0f / 32768.0f, 200.0f / 32768.0f},
    };
    for (const Case& c : cases) {
        // No peak can be -1, so an output left unwritten fails, even for zero frames.
        float left = -1.0f;
        float right = -1.0f;
        PeakLevels(c.samples.data(), c.frames, &left, &right);
        EXPECT_EQ(left, c.left) << "case with " << c.frames << " frames";
        EXPECT_EQ(right, c.right) << "case with " << c.frames << " frames";
    }
}
