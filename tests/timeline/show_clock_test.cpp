// Video frames against the live show's clock: show time, the last frame, music position, ranges.
#include <gtest/gtest.h>

#include "timeline/show_clock.h"

namespace {

// The comparison is exact. The expected values are worked out in double and rounded to float once,
// so a sum kept in float could miss them by a bit.
TEST(ShowClock, VideoTimeVShowsShowTimePointOnePlusV)
{
    struct Row {
        int64_t frame;
        int fps;
        float showTime;
    };
    // clang-format off
    const Row rows[] = {
        {0, 60, 0.1f},
        {1, 60, static_cast<float>(0.1 + 1.0 / 60)},
        {180, 60, 3.1f},
        {6414, 60, static_cast<float>(0.1 + 6414.0 / 60)},
        {25, 25, 1.1f},
    };
    // clang-format on
    for (const Row& row : rows)
        EXPECT_EQ(ShowTimeOfFrame(row.frame, row.fps), row.showTime)
            << row.frame << " @ " << row.fps;
}

// ShownFrameCount is one more than the index of the last frame, so frame count - 1 must still be
// within the end time and frame count past it. At 10 fps frame 1069 shows 0.1 + 106.9 = 107.0,
// which gives 1070 frames.
TEST(ShowClock, TheLastFrameIsTheLastWhoseTimeIsNotPast107)
{
    for (int fps : {1, 24, 25, 30, 50, 60, 144, 240}) {
        const int64_t count = ShownFrameCount(fps);
        EXPECT_LE(ShowTimeOfFrame(count - 1, fps), showEndTime) << fps;
        EXPECT_GT(ShowTimeOfFrame(count, fps), showEndTime) << fps;
    }
    // Frame 6414 shows t = 107.0 exactly, which the show still draws: 6415 frames, 106.917 s.
    EXPECT_EQ(ShowTimeOfFrame(6414, 60), 107.0f);
    EXPECT_EQ(ShownFrameCount(60), 6415);
    EXPECT_EQ(ShownFrameCount(10), 1070);
}

// The position is frame x 44100 / fps, rounded down: frame 1 at 24 fps is 1837.5 and gives 1837.
// Frame 2 gives 3675, not 2 x 1837, so rounding must not build up from frame to frame.
TEST(ShowClock, MusicPositionIsTheExactSampleFrameOfTheVideoTime)
{
    struct Row {
        int64_t frame;
        int fps;
        int64_t musicFrame;
    };
    // clang-format off
    const Row rows[] = {
        {0, 60, 0},      {1, 60, 735},     {1024, 60, 752640}, {6414, 60, 4714290},
        {1, 30, 1470},   {1, 24, 1837},    {2, 24, 3675},      {3, 7, 18900},
    };
    // clang-format on
    for (const Row& row : rows)
        EXPECT_EQ(MusicFrameOfFrame(row.frame, row.fps), row.musicFrame)
            << row.frame << " @ " << row.fps;
}

// Both limits are video times, rounded up to a frame: at 60 fps 1.001 s is 60.06 and gives 61,
// 1.02 s is 61.2 and gives 62, so only frame 61 is selected. With 1.01 s both limits become 61 and
// nothing is left. The end is capped at the shown frame count, and 1e300 must be handled without
// overflowing the integer frame number.
TEST(ShowClock, SelectsTheFramesFromUpToButNotIncludingTo)
{
    struct Row {
        double from;
        std::optional<double> to;
        int fps;
        bool valid;
        int64_t first;
        int64_t end;
    };
    const Row rows[] = {
        {0.0, std::nullopt, 60, true, 0, 6415},
        {3.0, 3.2, 60, true, 180, 192},
        {0.0, 0.5, 60, true, 0, 30},
        {1.001, 1.02, 60, true, 61, 62},
        {100.0, 500.0, 60, true, 6000, 6415},
        {106.9, std::nullopt, 60, true, 6414, 6415},
        {106.92, std::nullopt, 60, false, 0, 0},
        {200.0, std::nullopt, 60, false, 0, 0},
        {1e300, std::nullopt, 60, false, 0, 0},
        {100.0, 1e300, 60, true, 6000, 6415},
        {1.001, 1.01, 60, false, 0, 0},
        {2.5, 3.5, 1, true, 3, 4},
    };
    for (const Row& row : rows) {
        FrameRange range;
        std::string error;
        const bool valid = SelectFrames(row.from, row.to, row.fps, range, error);
        // Stops at the first wrong verdict, since the range has no meaning when the selection
        // failed.
        ASSERT_EQ(valid, row.valid) << row.from << " " << error;
        if (valid) {
            EXPECT_EQ(range.first, row.first) << row.from;
            EXPECT_EQ(range.end, row.end) << row.from;
        } else {
            EXPECT_NE(error.find("no frame"), std::string::npos) << error;
        }
    }
}

}  // namespace
