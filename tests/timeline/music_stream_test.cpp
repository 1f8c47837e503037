// The music stream against a recording sound layer: the calls and values it makes, the wait for
// the stream to open, the fatal exits and the level.
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <string>
#include <vector>

#include "platform/stop_signals.h"
#include "tests/support/scoped_work_dir.h"
#include "tests/timeline/fake_sound.h"
#include "tests/timeline/test_files.h"
#include "timeline/music_stream.h"
#include "timeline/sequencer.h"

namespace {

constexpr const char* musicPath = "./data/zelk-zizidi.ogg";
// Ends in a newline, so the tests can append it once for each expected wait and compare the whole
// of demo.log.
const std::string waitLine = "FMOD: Stream is openning... waiting 80ms\n";

// Each test gets its own working directory, since demo.log is read by a relative path. The stream
// is declared after the directory and is therefore destroyed before it.
class MusicStreamCalls : public ::testing::Test {
protected:
    // The fake is one object shared by all the tests here, so recorded calls and settings from the
    // last test must be cleared first.
    void SetUp() override { fakeSound = FakeSound(); }

    ScopedWorkDir workDir;
    MusicStream music;
};

// The channel is 0 until Play stores the 7 that the fake hands out, and GetCurrentLevels(7) at the
// end shows that Level asks for that stored channel. With the fake's default setting one poll is
// enough, hence the single Stream_GetOpenState.
TEST_F(MusicStreamCalls, MakesTheCallsInOrderWithTheShowsValues)
{
    music.Open(musicPath, FSOUND_OUTPUT_DSOUND);
    music.AddSyncPoint(88200, "build");
    music.SetSyncCallback(OnSyncPoint);
    EXPECT_FALSE(music.playing);
    EXPECT_EQ(music.channel, 0);
    music.Play();
    music.Level();

    std::vector<std::string> expected = openCallsBeforePolling;
    expected.insert(expected.end(), {
                                        "Stream_GetOpenState(stream)",
                                        "Stream_AddSyncPoint(stream, 88200, \"build\")",
                                        "Stream_SetSyncCallback(stream, callback, (nil))",
                                        "Stream_PlayEx(-1, stream, (nil), 0)",
                                        "SetPan(-3, -1)",
                                        "GetCurrentLevels(7)",
                                    });
    EXPECT_EQ(fakeSound.calls, expected);
    EXPECT_EQ(fakeSound.callback, &OnSyncPoint);
    EXPECT_TRUE(music.playing);
    EXPECT_EQ(music.channel, 7);
    EXPECT_EQ(ReadFile("demo.log"), "FMOD: Using fake\nFMOD: Unpausing...\n");
}

// The first poll that finds the stream opening costs no wait; each later one does. Three opening
// states before ready therefore give two wait lines, not three.
TEST_F(MusicStreamCalls, WaitsEightyMillisecondsPerPollAfterTheSecondThatStillFindsItOpening)
{
    struct Case {
        std::deque<int> states;
        int waitLines;
    };
    const int opening = FSOUND_OPENSTATE_OPENING;
    const int ready = FSOUND_OPENSTATE_READY;
    const Case cases[] = {
        {{ready}, 0},
        {{opening, ready}, 0},
        {{opening, opening, ready}, 1},
        {{opening, opening, opening, ready}, 2},
        {{opening, opening, opening, 5}, 2},  // any state but opening and failed counts as ready
    };
    // Both the log and the call list are compared whole, so each case needs a new directory, a
    // reset fake and a stream that has never been opened.
    for (const Case& c : cases) {
        ScopedWorkDir caseDir;
        fakeSound = FakeSound();
        fakeSound.openStates = c.states;
        MusicStream stream;
        stream.Open(musicPath, FSOUND_OUTPUT_DSOUND);

        std::vector<std::string> expected = openCallsBeforePolling;
        // One poll is expected for each listed state: polling must stop at the first state that is
        // not opening, and must not stop earlier.
        expected.insert(expected.end(), c.states.size(), "Stream_GetOpenState(stream)");
        EXPECT_EQ(fakeSound.calls, expected) << c.states.size() << " polls";
        std::string log = "FMOD: Using fake\n";
        for (int i = 0; i < c.waitLines; ++i)
            log += waitLine;
        EXPECT_EQ(ReadFile("demo.log"), log) << c.states.size() << " polls";
    }
}

// The second Open names another file, so a reopened stream would show up both in the recorded
// calls and in the log.
TEST_F(MusicStreamCalls, OpenWhilePlayingDoesNothing)
{
    music.Open(musicPath, FSOUND_OUTPUT_DSOUND);
    music.Play();
    fakeSound.calls.clear();
    std::string log = ReadFile("demo.log");

    music.Open("./data/other.ogg", FSOUND_OUTPUT_DSOUND);
    EXPECT_TRUE(fakeSound.calls.empty());
    EXPECT_EQ(ReadFile("demo.log"), log);
}

// The level is the square root of left² + right²: 0.6 and 0.8 give sqrt(0.36 + 0.64) = 1. Two full
// sides give about 1.414, so callers must not take 1 as the upper limit.
TEST_F(MusicStreamCalls, LevelIsTheLengthOfTheLeftAndRightLevels)
{
    struct Case {
        float left, right, level;
    };
    // clang-format off
    const Case cases[] = {
        {0.0f, 0.0f, 0.0f},
        {1.0f, 0.0f, 1.0f},
        {0.0f, 1.0f, 1.0f},
        {1.0f, 1.0f, 1.41421356f},
        {0.6f, 0.8f, 1.0f},
    };
    // clang-format on
    for (const Case& c : cases) {
        // The stream is neither opened nor played here; Level still passes on what the sound layer
        // reports.
        fakeSound.left = c.left;
        fakeSound.right = c.right;
        EXPECT_FLOAT_EQ(music.Level(), c.level) << c.left << ", " << c.right;
    }
}

// Level has no guard for a stream that is not playing: it asks for the initial channel, 0. The
// sequencer's warm-up frame makes the same call before Play.
TEST_F(MusicStreamCalls, LevelBeforePlayAsksForChannelZero)
{
    music.Level();
    EXPECT_EQ(fakeSound.calls, std::vector<std::string>{"GetCurrentLevels(0)"});
}

using MusicStreamFatalDeathTest = MusicStreamCalls;

// Each failure ends the process with its message, the failed call's error ("none" when no system
// call failed) and, unless the file is simply missing, the reason on the next line.
TEST_F(MusicStreamFatalDeathTest, EndsWithTheMessageAndTheReasonWhenTheSoundSystemOrTheFileFails)
{
    const int opening = FSOUND_OPENSTATE_OPENING;
    const int failed = FSOUND_OPENSTATE_FAILED;
    // openSystemError is an errno value, with 0 logged as "none". ENOENT is the case where the
    // line with the reason is left out.
    struct Case {
        bool initSucceeds;
        std::deque<int> states;
        std::string openError;
        int openSystemError;
        std::string log;
    };
    const std::string cantFind = "Cant find ./data/zelk-zizidi.ogg!GetLastError: ";
    const std::string cannotPlay = "Music: cannot play ./data/zelk-zizidi.ogg: ";
    const std::string using_ = "FMOD: Using fake\n";
    // clang-format off
    const Case cases[] = {
        {false, {}, "", 0,
         "FMOD: Init Error!GetLastError: none\nSound device: no device (driver: fake)\n"},
        {true, {failed}, "", ENOENT, using_ + cantFind + std::strerror(ENOENT) + "\n"},
        {true, {opening, failed}, "not Ogg Vorbis", 0,
         using_ + cantFind + "none\n" + cannotPlay + "not Ogg Vorbis\n"},
        {true, {opening, opening, opening, failed}, "permission denied", EACCES,
         using_ + waitLine + waitLine + cantFind + std::strerror(EACCES) + "\n" + cannotPlay +
             "permission denied\n"},
    };
    // clang-format on
    for (const Case& c : cases) {
        // The expected logs start from an empty demo.log, so cases must not share a directory.
        ScopedWorkDir caseDir;
        fakeSound = FakeSound();
        fakeSound.initSucceeds = c.initSucceeds;
        // An empty list keeps the fake's default states; that row fails at initialisation, before
        // any poll.
        if (!c.states.empty())
            fakeSound.openStates = c.states;
        fakeSound.openError = c.openError;
        fakeSound.openSystemError = c.openSystemError;
        // EXPECT_EXIT runs the call in a child process. Calls recorded there never reach this
        // process's fakeSound, so the check rests on the exit code and on demo.log, which is on
        // disk.
        EXPECT_EXIT(music.Open(musicPath, FSOUND_OUTPUT_DSOUND), ::testing::ExitedWithCode(1), "");
        EXPECT_EQ(ReadFile("demo.log"), c.log);
    }
}

// A stream that never leaves "opening" (a stalled mount, say) is given up after 10 s.
TEST_F(MusicStreamFatalDeathTest, GivesUpAnOpenThatTakesOver10Seconds)
{
    // This one entry has to answer all the polls, so only the time limit can end the wait.
    fakeSound.openStates = {FSOUND_OPENSTATE_OPENING};
    const auto started = std::chrono::steady_clock::now();
    EXPECT_EXIT(music.Open(musicPath, FSOUND_OUTPUT_DSOUND), ::testing::ExitedWithCode(1),
                "Music: cannot play ./data/zelk-zizidi.ogg: timed out after 10 s");
    // The time is taken around the whole child process, so the upper bound leaves room for its
    // start and exit.
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    EXPECT_GT(seconds, 9.8);
    EXPECT_LT(seconds, 11.0);
    const std::string log = ReadFile("demo.log");
    EXPECT_NE(log.find("Cant find ./data/zelk-zizidi.ogg!GetLastError: none\n"
                       "Music: cannot play ./data/zelk-zizidi.ogg: timed out after 10 s\n"),
              std::string::npos)
        << log;
    // Ten seconds hold 125 waits of 80 ms; asking for 100 newlines tolerates sleeps that overrun.
    // The few other log lines are counted too.
    EXPECT_GE(std::count(log.begin(), log.end(), '\n'), 100) << "one wait line per 80 ms";
}

// A stop request while the music opens ends the wait at once; what happens next is the caller's.
TEST_F(MusicStreamFatalDeathTest, AStopRequestEndsTheWaitWithoutAnError)
{
    fakeSound.openStates = {FSOUND_OPENSTATE_OPENING};
    // The handler is installed and the signal raised inside the child, which leaves the test
    // process's own signal handling alone. raise returns only after the handler has run, so the
    // request already stands when Open starts. Exit code 4 means Open returned without playing,
    // while a fatal exit would give 1.
    EXPECT_EXIT(
        {
            CatchStopSignals();
            raise(SIGTERM);
            music.Open(musicPath, FSOUND_OUTPUT_DSOUND);
            std::exit(music.playing ? 3 : 4);
        },
        ::testing::ExitedWithCode(4), "");
    // No wait line and no "Cant find" line: the request is noticed before the first 80 ms wait and
    // is not reported as a failed open.
    EXPECT_EQ(ReadFile("demo.log"), "FMOD: Using fake\n");
}

}  // namespace
