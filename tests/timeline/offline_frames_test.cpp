// The readings an offline rendering draws each video frame from, and the whole track read into
// memory.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include "facts/data_files.h"
#include "sound/peak_levels.h"
#include "timeline/offline_frames.h"

namespace {

// A quarter on both sides up to block 735, which is at a half: video frame 1024 at 60 fps is
// sample frame 752640, the first of block 735.
DecodedMusic QuietThenLouderAt735()
{
    DecodedMusic music;
    music.samples.assign(2 * 735 * levelBlockFrames, 8192);
    music.samples.resize(2 * 736 * levelBlockFrames, 16384);
    return music;
}

TEST(OfflineFrames, EachVideoFrameReadsTheTimePositionAndLevelOfItsOwnMoment)
{
    const DecodedMusic music = QuietThenLouderAt735();
    const float quarter = std::sqrt(2.0f) / 4, half = std::sqrt(2.0f) / 2;
    struct Row {
        int64_t frame;
        int fps;
        float time;
        unsigned playPosition;
        float level;
    };
    const Row rows[] = {
        {0, 60, 0.1f, 0, quarter},
        {1023, 60, static_cast<float>(0.1 + 1023.0 / 60), 751905, quarter},
        {1024, 60, static_cast<float>(0.1 + 1024.0 / 60), 752640, half},
        {511, 30, static_cast<float>(0.1 + 511.0 / 30), 751170, quarter},
        {512, 30, static_cast<float>(0.1 + 512.0 / 30), 752640, half},
        {2000, 60, static_cast<float>(0.1 + 2000.0 / 60), 1470000, 0.0f},  // past the track
    };
    for (const Row& row : rows) {
        const FrameInputs inputs = OfflineFrameInputs(music, row.frame, row.fps);
        EXPECT_EQ(inputs.time, row.time) << row.frame << " @ " << row.fps;
        EXPECT_EQ(inputs.playPosition, row.playPosition) << row.frame << " @ " << row.fps;
        EXPECT_FLOAT_EQ(inputs.level, row.level) << row.frame << " @ " << row.fps;
        EXPECT_FALSE(inputs.musicPlaying) << "nothing plays the music offline";
    }
}

TEST(OfflineFrames, ReadsTheShippedTrackToItsLastFrame)
{
    VorbisReader reader;
    ASSERT_TRUE(reader.Open(dataFiles::music)) << reader.Failure().reason;
    DecodedMusic music;
    EXPECT_TRUE(ReadWholeTrack(reader, music));
    EXPECT_EQ(music.FrameCount(), int64_t{reader.LengthFrames()});
}

}  // namespace
