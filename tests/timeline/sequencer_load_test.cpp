// The sequencer's start-up against a recording sound layer and a recording intro scene: what it
// registers, the order of its steps, and the warm-up frame's saved GL state.
#include <gtest/gtest.h>

#include <GL/glew.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "tests/support/gl_test_window.h"
#include "tests/support/scoped_work_dir.h"
#include "tests/timeline/fake_sound.h"
#include "tests/timeline/recording_scene.h"
#include "tests/timeline/test_files.h"
#include "timeline/music_stream.h"
#include "timeline/sequencer.h"

namespace {

// Sets only the two readings these tests depend on; the others keep the defaults of FrameInputs.
FrameInputs FrameAt(float time, unsigned playPosition)
{
    FrameInputs frame;
    frame.time = time;
    frame.playPosition = playPosition;
    return frame;
}

// What Load does once the points are registered. The warm-up Render at time 0 comes before
// Stream_PlayEx, so slow first drawing does not eat into the track. The level is read for channel
// 0 because Play has not yet stored a channel.
const std::vector<std::string> startCalls = {
    "Stream_SetSyncCallback(stream, callback, (nil))",
    "intro.Load(\"\")",
    "GetCurrentLevels(0)",
    "intro.Render(0)",
    "Stream_PlayEx(-1, stream, (nil), 0)",
    "SetPan(-3, -1)",
};

// Leaves GL state changed behind the warm-up frame, as the intro's drawing does.
class StateChangingScene : public RecordingScene {
public:
    using RecordingScene::RecordingScene;

    // Records the call first, then sets values that all differ from those
    // WarmUpFrameLeavesTheGlStateAsItFoundIt starts with, so a state that is not restored shows.
    void Render(const FrameInputs& frame) override
    {
        RecordingScene::Render(frame);
        glEnable(GL_BLEND);
        glDisable(GL_DEPTH_TEST);
        glClearColor(0.25f, 0.5f, 0.75f, 1.0f);
        glColor4f(0.1f, 0.2f, 0.3f, 0.4f);
    }
};

// The intro scene writes into the fake's own call list, so sound calls and scene calls land in one
// sequence and their relative order can be compared.
class SequencerLoad : public ::testing::Test {
protected:
    static void SetUpTestSuite() { windowOpen = OpenTestWindow(); }

    void SetUp() override
    {
        ASSERT_TRUE(windowOpen) << "needs a display (DISPLAY) with OpenGL";
        // Assigning to the fake replaces the contents of its call list but not the list object, so
        // the reference the intro took at construction stays valid.
        fakeSound = FakeSound();
        std::filesystem::create_directory("data");
    }

    // Builds the full list expected from Load: opening, one poll, the given registrations, then
    // the fixed start-up steps.
    std::vector<std::string> Calls(std::vector<std::string> registrations) const
    {
        // The stream is ready at the first poll.
        std::vector<std::string> calls = openCallsBeforePolling;
        calls.push_back("Stream_GetOpenState(stream)");
        calls.insert(calls.end(), registrations.begin(), registrations.end());
        calls.insert(calls.end(), startCalls.begin(), startCalls.end());
        return calls;
    }

    static bool windowOpen;
    ScopedWorkDir workDir;
    MusicStream music;
    StateChangingScene intro{"intro", fakeSound.calls};
    std::unique_ptr<Sequencer> sequencer = std::make_unique<Sequencer>(music, intro);
};

bool SequencerLoad::windowOpen = false;

// The count in the file decides how many points are registered, even when the data runs out. The
// 64-character name fills its field and leaves no room for a NUL, so it must be read by length.
TEST_F(SequencerLoad, RegistersTheStatedCountOfRecordsThenLoadsDrawsAndPlays)
{
    const std::string sixtyFour(64, 'n');
    // The count says four; the file ends inside the third record's name.
    std::string bytes =
        SyncFileBytes(4, {MakeSyncPoint("intro", 0), MakeSyncPoint(sixtyFour.c_str(), 88200),
                          MakeSyncPoint("finish", 4800000)});
    // Keeps the 4-byte count, two whole records and 3 bytes of the third. That record becomes
    // "fin" at offset 0, since its offset was cut off, and the fourth becomes an empty name at 0.
    bytes.resize(4 + 2 * sizeof(SyncPoint) + 3);
    WriteFile("data/syncpoints.ess", bytes);

    EXPECT_TRUE(sequencer->Load("./data/syncpoints.ess"));

    EXPECT_EQ(fakeSound.calls, Calls({
                                   "Stream_AddSyncPoint(stream, 0, \"intro\")",
                                   "Stream_AddSyncPoint(stream, 88200, \"" + sixtyFour + "\")",
                                   "Stream_AddSyncPoint(stream, 0, \"fin\")",
                                   "Stream_AddSyncPoint(stream, 0, \"\")",
                               }));
    EXPECT_EQ(fakeSound.callback, &OnSyncPoint);
    EXPECT_EQ(ReadFile("demo.log"), "FMOD: Using fake\nFMOD: Unpausing...\n");
    EXPECT_EQ(sequencer->View().count, 4u);
}

// A missing file adds a log line, while a file without even a count behaves like one with a count
// of 0. Load returns true in all three cases and the music still starts.
TEST_F(SequencerLoad, GoesOnWithNoSyncPointsWhenTheFileIsMissingOrEmpty)
{
    struct Case {
        const char* path;
        std::string log;
    };
    WriteFile("data/empty.ess", "");
    WriteFile("data/zero.ess", SyncFileBytes(0, {}));
    const Case cases[] = {
        {"./data/missing.ess", "FMOD: Using fake\nSync points: cannot open ./data/missing.ess\n"
                               "FMOD: Unpausing...\n"},
        {"./data/empty.ess", "FMOD: Using fake\nFMOD: Unpausing...\n"},
        {"./data/zero.ess", "FMOD: Using fake\nFMOD: Unpausing...\n"},
    };
    for (const Case& c : cases) {
        // Each case compares the whole log, and the cases share one directory.
        std::remove("demo.log");
        fakeSound = FakeSound();
        // A stream that is already playing ignores Open, so each case needs a new one, and a new
        // sequencer on top of it.
        MusicStream freshMusic;
        auto fresh = std::make_unique<Sequencer>(freshMusic, intro);
        EXPECT_TRUE(fresh->Load(c.path));
        EXPECT_EQ(fakeSound.calls, Calls({})) << c.path;
        EXPECT_EQ(ReadFile("demo.log"), c.log);
        EXPECT_EQ(fresh->View().count, 0u);
    }
}

// Restart closes and reopens the stream, then registers the points and the callback again before
// playing. The intro is not loaded or warmed up a second time, and the sound system is not
// initialised again.
TEST_F(SequencerLoad, RestartPlaysTheTrackAgainAndRunsTheTimelineAsAfterLoad)
{
    WriteFile("data/syncpoints.ess",
              SyncFileBytes(2, {MakeSyncPoint("intro", 0), MakeSyncPoint("finish", 4800000)}));
    sequencer->Load("./data/syncpoints.ess");
    fakeSound.calls.clear();
    sequencer->Frame(FrameAt(0.5f, 0));
    const std::vector<std::string> firstFrameCalls = {"intro.Enter(0.5, 0)", "intro.Render(0.5)"};
    ASSERT_EQ(fakeSound.calls, firstFrameCalls)
        << "the point at 0 is passed at once, and the frame asks the sound layer nothing: its play "
           "position comes with the frame";
    // RecordingScene never sets this flag itself, so the test raises it to see that Restart clears
    // it.
    intro.entered = true;

    fakeSound.calls.clear();
    sequencer->Restart();
    EXPECT_EQ(fakeSound.calls, (std::vector<std::string>{
                                   "Stream_Close(stream)",
                                   "Stream_Open(./data/zelk-zizidi.ogg, 0x1020001, 0, 0)",
                                   "Stream_GetOpenState(stream)",
                                   "Stream_AddSyncPoint(stream, 0, \"intro\")",
                                   "Stream_AddSyncPoint(stream, 4800000, \"finish\")",
                                   "Stream_SetSyncCallback(stream, callback, (nil))",
                                   "Stream_PlayEx(-1, stream, (nil), 0)",
                                   "SetPan(-3, -1)",
                               }));
    EXPECT_EQ(ReadFile("demo.log"), "FMOD: Using fake\nFMOD: Unpausing...\nFMOD: Unpausing...\n");
    EXPECT_FALSE(intro.entered);

    // The first frame of the new pass takes over the point at 0 and enters the scene again.
    fakeSound.calls.clear();
    // Same time and position as the first frame. Had Restart kept the point at 0 as handled, the
    // Enter call would be missing here.
    sequencer->Frame(FrameAt(0.5f, 0));
    EXPECT_EQ(fakeSound.calls, firstFrameCalls);
}

// Load must put back blending, depth testing, the clear colour and the current colour, each of
// which the intro changes while drawing.
TEST_F(SequencerLoad, WarmUpFrameLeavesTheGlStateAsItFoundIt)
{
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glClearColor(1.0f, 1.0f, 1.0f, 1.0f);
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);

    // A missing file will do, because the warm-up frame is drawn with or without sync points.
    sequencer->Load("./data/missing.ess");

    EXPECT_FALSE(glIsEnabled(GL_BLEND));
    EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
    GLfloat clearColor[4], color[4];
    glGetFloatv(GL_COLOR_CLEAR_VALUE, clearColor);
    glGetFloatv(GL_CURRENT_COLOR, color);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(clearColor[i], 1.0f);
        EXPECT_EQ(color[i], 1.0f);
    }
}

}  // namespace
