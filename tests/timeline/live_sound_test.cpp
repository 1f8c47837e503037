// The music stream and the sequencer on the real sound layer (SDL's dummy driver) with the show's
// own track: the log lines, the fatal exits, and sync points taken over as playback passes them.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/gl_test_window.h"
#include "tests/support/scoped_work_dir.h"
#include "tests/support/wait_until.h"
#include "tests/timeline/recording_scene.h"
#include "tests/timeline/test_files.h"
#include "timeline/music_stream.h"
#include "timeline/sequencer.h"

namespace {

constexpr const char* musicPath = "./data/zelk-zizidi.ogg";
const std::string driverLine = "FMOD: Using dummy\n";
const std::string waitLine = "FMOD: Stream is openning... waiting 80ms\n";

// The log with any wait lines taken out: how many there are depends on the machine's speed.
std::string WithoutWaitLines(std::string log)
{
    for (size_t at; (at = log.find(waitLine)) != std::string::npos;)
        log.erase(at, waitLine.size());
    return log;
}

class LiveSound : public ::testing::Test {
protected:
    static void SetUpTestSuite() { track = std::filesystem::absolute(musicPath); }

    void SetUp() override
    {
        ASSERT_STREQ(std::getenv("SDL_AUDIODRIVER"), "dummy") << "run with SDL_AUDIODRIVER=dummy";
        ASSERT_TRUE(std::filesystem::exists(track)) << track;
    }

    void TearDown() override { FSOUND_Close(); }

    // The show's data directory in the work directory, holding the track only.
    void ProvideTrack()
    {
        std::filesystem::create_directory("data");
        std::filesystem::create_symlink(track, musicPath);
    }

    static std::filesystem::path track;
    ScopedWorkDir workDir;
    MusicStream music;
};

std::filesystem::path LiveSound::track;

TEST_F(LiveSound, OpensTheTrackLogsTheDriverAndStartsPlaying)
{
    ProvideTrack();
    music.Open(musicPath, FSOUND_OUTPUT_DSOUND);
    EXPECT_EQ(WithoutWaitLines(ReadFile("demo.log")), driverLine);
    EXPECT_EQ(music.Level(), 0.0f) << "channel 0 before playback";

    music.Play();
    EXPECT_TRUE(music.playing);
    EXPECT_GT(music.channel, 0);
    EXPECT_EQ(WithoutWaitLines(ReadFile("demo.log")), driverLine + "FMOD: Unpausing...\n");

    EXPECT_TRUE(WaitUntil([&] { return music.PlayPosition() > 0; })) << "playback moves on";
}

TEST_F(LiveSound, ReopenedTrackPlaysAgainFromItsStart)
{
    ProvideTrack();
    music.Open(musicPath, FSOUND_OUTPUT_DSOUND);
    music.Play();
    // Two seconds in, far beyond where the second pass's first reading can be on a busy machine.
    ASSERT_TRUE(WaitUntil([&] { return music.PlayPosition() >= 2 * 44100; }));
    const unsigned firstPassPosition = music.PlayPosition();

    music.Reopen();
    EXPECT_FALSE(music.playing);
    EXPECT_EQ(music.PlayPosition(), 0u);
    music.Play();
    EXPECT_TRUE(music.playing);
    ASSERT_TRUE(WaitUntil([&] { return music.PlayPosition() > 0; })) << "playback moves on";
    EXPECT_LT(music.PlayPosition(), firstPassPosition);
    EXPECT_EQ(WithoutWaitLines(ReadFile("demo.log")),
              driverLine + "FMOD: Unpausing...\nFMOD: Unpausing...\n");
}

using LiveSoundDeathTest = LiveSound;

TEST_F(LiveSoundDeathTest, EndsWhenTheTrackIsMissingOrNoDeviceOpens)
{
    // The children fork from a process that has started no sound, window or GL thread yet.
    EXPECT_EXIT(music.Open(musicPath, FSOUND_OUTPUT_DSOUND), ::testing::ExitedWithCode(1), "");
    std::string log = WithoutWaitLines(ReadFile("demo.log"));
    const std::string cantFind = "Cant find ./data/zelk-zizidi.ogg!GetLastError: ";
    EXPECT_EQ(log.substr(0, driverLine.size() + cantFind.size()), driverLine + cantFind);

    std::remove("demo.log");
    ProvideTrack();
    EXPECT_EXIT(
        {
            setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
            music.Open(musicPath, FSOUND_OUTPUT_DSOUND);
        },
        ::testing::ExitedWithCode(1), "");
    EXPECT_EQ(ReadFile("demo.log").rfind("FMOD: Init Error!GetLastError: ", 0), 0u);
}

// Sync points a tenth of a second apart from 0.2 s, in the order the file gives them.
TEST_F(LiveSound, TheSequencerTakesOverEachSyncPointAsPlaybackPassesIt)
{
    ASSERT_TRUE(OpenTestWindow()) << "needs a display (DISPLAY) with OpenGL";
    ProvideTrack();
    // clang-format off
    const std::vector<SyncPoint> points = {
        MakeSyncPoint("intro", 8820), MakeSyncPoint("build", 13230),
        MakeSyncPoint("drop", 17640), MakeSyncPoint("finish", 22050),
    };
    // clang-format on
    WriteFile("data/syncpoints.ess", SyncFileBytes(4, points));

    std::vector<std::string> calls;
    RecordingScene intro("intro", calls);
    auto sequencer = std::make_unique<Sequencer>(music, intro);
    sequencer->Load("./data/syncpoints.ess");
    EXPECT_EQ(calls, (std::vector<std::string>{"intro.Load(\"\")", "intro.Render(0)"}));

    // The last point a play position has passed, -1 before the first.
    const auto lastPassedAt = [&](unsigned position) {
        int passed = -1;
        for (const SyncPoint& point : points)
            passed += point.pcmOffset <= position;
        return passed;
    };
    // Each frame holds the last point passed at its own reading of the play position: a frame
    // late on a busy machine takes over only the later of two points passed since the one before.
    std::vector<int> takenOver;
    const auto deadline = DeadlineIn(30);
    FrameInputs frame;
    while (frame.playPosition < 26460 && std::chrono::steady_clock::now() < deadline) {
        const int handled = sequencer->View().requestedIndex;
        frame.time += 0.005f;
        frame.playPosition = music.PlayPosition();
        sequencer->Frame(frame);
        ASSERT_EQ(sequencer->View().requestedIndex, lastPassedAt(frame.playPosition))
            << "at play position " << frame.playPosition;
        if (sequencer->View().requestedIndex != handled)
            takenOver.push_back(sequencer->View().requestedIndex);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }

    ASSERT_GE(music.PlayPosition(), 26460u) << "playback did not pass the points in time";
    ASSERT_FALSE(takenOver.empty());
    EXPECT_TRUE(std::adjacent_find(takenOver.begin(), takenOver.end(), std::greater_equal<int>()) ==
                takenOver.end())
        << "taken over in the file's order, each once";
    EXPECT_EQ(takenOver.back(), int(points.size()) - 1);
    EXPECT_EQ(calls[2].rfind("intro.Enter(", 0), 0u);
    EXPECT_NE(calls[2].find(", -1)"), std::string::npos) << "entered before any point is passed";
}

}  // namespace
