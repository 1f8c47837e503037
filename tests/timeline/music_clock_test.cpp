// The show's clock kept on the music: the rule on its own, then frame after frame with a music
// position that plays, stalls, jumps and ends.
#include <gtest/gtest.h>

#include "tests/support/scoped_work_dir.h"
#include "tests/timeline/test_files.h"
#include "timeline/music_clock.h"

namespace {

// The cases expect the clock to lead the music by 0.1 s, with drift measured from that point and
// not from the music itself. At music 5.0 the target is 5.1: a clock of 5.149 is 0.049 off and
// stays, while 5.151 is 0.051 off and becomes 5.1.
TEST(ClockOnMusic, TakesTheClockToTheMusicOnlyWhenItAdvancedAndDriftedPast50Milliseconds)
{
    struct Case {
        const char* what;
        double clock, musicSeconds;
        bool advanced;
        double expected;
    };
    const Case cases[] = {
        {"in step: the clock leads by 0.1 s", 5.1, 5.0, true, 5.1},
        {"the device's buffering", 5.13, 5.0, true, 5.13},
        {"just inside the drift", 5.149, 5.0, true, 5.149},
        {"just past it, clock ahead", 5.151, 5.0, true, 5.1},
        {"just past it, clock behind", 5.049, 5.0, true, 5.1},
        {"the process was stopped for 3 s", 13.1, 10.0, true, 10.1},
        {"the device fell behind", 60.0, 54.6, true, 54.7},
        {"stalled music leaves the clock alone", 13.1, 10.0, false, 13.1},
        {"ended music leaves the clock alone", 107.2, 60.0, false, 107.2},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(ClockOnMusic(c.clock, c.musicSeconds, c.advanced), c.expected) << c.what;
}

TEST(MusicClock, FollowsMusicThatStallsAndJumpsAndRunsOnAloneOnceItEnds)
{
    ScopedWorkDir workDir;
    struct Frame {
        const char* what;
        double clock;
        unsigned position;
        bool playing;
        double expected;
    };
    // The rows run in order through one MusicClock, so each depends on the position before it. The
    // repeated 44100 is what makes the third row a stall; 45100 then counts as an advance and
    // pulls 4.2 back to about 1.123.
    const Frame frames[] = {
        {"first frame", 0.1, 1024, true, 0.1},
        {"a second in", 1.11, 44100, true, 1.11},
        {"stopped: the music stalls", 1.14, 44100, true, 1.14},
        {"continued 3 s later", 4.2, 45100, true, 45100 / 44100.0 + 0.1},
        {"the clock fell behind", 2.0, 3 * 44100, true, 3.1},
        {"in step again", 3.13, 3 * 44100 + 1024, true, 3.13},
        {"the file ends early", 4.0, 150000, false, 4.0},
        {"the clock runs on", 9.0, 150000, false, 9.0},
        {"to the show's end", 107.01, 150000, false, 107.01},
    };
    MusicClock musicClock;
    for (const Frame& f : frames)
        EXPECT_DOUBLE_EQ(musicClock.Next(f.clock, f.position, f.playing), f.expected) << f.what;
    // Three frames report that playback is over, yet the whole log is one line. 150000 / 44100
    // gives the 3.40 s.
    EXPECT_EQ(ReadFile("demo.log"), "Music: ended early, at 3.40 s\n");
}

TEST(MusicClock, MusicThatNeverPlayedLogsNothingAndLeavesTheClockAlone)
{
    ScopedWorkDir workDir;
    MusicClock musicClock;
    // Position 0 without playback must not be taken for music that ended early.
    EXPECT_DOUBLE_EQ(musicClock.Next(0.1, 0, false), 0.1);
    EXPECT_DOUBLE_EQ(musicClock.Next(5.0, 0, false), 5.0);
    EXPECT_EQ(ReadFile("demo.log"), "");
}

}  // namespace
