// The level each frame sees, from a decoded buffer whose blocks have known peaks.
#include <gtest/gtest.h>

#include <cmath>

#include "sound/peak_levels.h"
#include "timeline/music_level.h"
#include "timeline/show_clock.h"

namespace {

// Two and a half blocks: block 0 peaks at 8192 left / -16384 right, block 1 at 32767 on the
// right only, the short block 2 at -32768 on both sides in its very last frame.
DecodedMusic TwoAndAHalfBlocks()
{
    DecodedMusic music;
    music.samples.assign(2 * (2 * levelBlockFrames + levelBlockFrames / 2), 100);
    music.samples[2 * 10] = 8192;
    music.samples[2 * 1023 + 1] = -16384;
    music.samples[2 * 1024 + 1] = 32767;
    music.samples[2 * 2559] = -32768;
    music.samples[2 * 2559 + 1] = -32768;
    return music;
}

float Combined(float left, float right)
{
    return std::sqrt(left * left + right * right);
}

TEST(MusicLevel, EachPlayPositionSeesTheBlockLastHandedToTheDevice)
{
    const DecodedMusic music = TwoAndAHalfBlocks();
    const float block0 = Combined(0.25f, 0.5f);
    const float block1 = Combined(100.0f / 32768, 32767.0f / 32768);
    const float block2 = Combined(1.0f, 1.0f);
    struct Row {
        int64_t playedFrames;
        int64_t block;
        float level;
    };
    // clang-format off
    const Row rows[] = {
        {-1, -1, 0.0f},        // before playback
        {-735, -1, 0.0f},
        {0, 0, block0},        // the first block is handed over as playback starts
        {1023, 0, block0},
        {1024, 1, block1},     // exact block boundary
        {2047, 1, block1},
        {2048, 2, block2},     // the short last block counts on its own
        {2559, 2, block2},
        {2560, 2, block2},     // last block still the latest one handed over
        {3072, 3, 0.0f},       // past the end
        {1000000, 976, 0.0f},
    };
    // clang-format on
    for (const Row& row : rows) {
        EXPECT_EQ(LevelBlockAt(row.playedFrames), row.block) << row.playedFrames;
        EXPECT_FLOAT_EQ(LevelAt(music, row.playedFrames), row.level) << row.playedFrames;
    }
}

TEST(MusicLevel, VideoFramesOnABlockBoundarySeeTheNewBlock)
{
    // At 60 fps frame 1024 is sample frame 752640 = 735 x 1024 exactly.
    EXPECT_EQ(LevelBlockAt(MusicFrameOfFrame(1023, 60)), 734);
    EXPECT_EQ(LevelBlockAt(MusicFrameOfFrame(1024, 60)), 735);
    EXPECT_EQ(LevelBlockAt(MusicFrameOfFrame(1025, 60)), 735);
}

}  // namespace
