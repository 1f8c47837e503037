// The sequencer's frame on a real GL context, with recording scenes, sync points loaded from a
// file and each frame's play position given by the test: which scene runs, entered when and with
// which time and index; clearing and the texture-unit reset.
#include <gtest/gtest.h>

#include <GL/glew.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/support/gl_test_window.h"
#include "tests/support/scoped_work_dir.h"
#include "tests/timeline/recording_scene.h"
#include "tests/timeline/test_files.h"
#include "timeline/sequencer.h"
#include "timeline/silent_music.h"

namespace {

using Calls = std::vector<std::string>;

class SequencerFrame : public ::testing::Test {
protected:
    // The window is opened once for the whole suite; SetUp then fails each test with the reason if
    // that did not work.
    static void SetUpTestSuite() { windowOpen = OpenTestWindow(); }

    void SetUp() override { ASSERT_TRUE(windowOpen) << "needs a display (DISPLAY) with OpenGL"; }

    // Loads the sync points as the show does, from a file; the warm-up frame's calls are dropped.
    void Load(const std::vector<SyncPoint>& records)
    {
        WriteFile("points.ess", SyncFileBytes(uint32_t(records.size()), records));
        ASSERT_TRUE(sequencer->Load("points.ess"));
        ASSERT_EQ(calls, (Calls{"first.Load(\"\")", "first.Render(0)"}));
    }

    // One frame at the given time and play position; returns the scenes' calls.
    Calls RunFrame(float time, unsigned position)
    {
        calls.clear();
        FrameInputs frame;
        frame.time = time;
        frame.playPosition = position;
        frame.level = 0.25f;
        sequencer->Frame(frame);
        return calls;
    }

    static bool windowOpen;
    ScopedWorkDir workDir;
    Calls calls;
    // No sound device: the play position comes from the test.
    SilentMusic music;
    RecordingScene first{"first", calls};
    RecordingScene second{"second", calls};
    // Comes last because it is built from music and first, which must exist before it and outlive
    // it.
    std::unique_ptr<Sequencer> sequencer = std::make_unique<Sequencer>(music, first);
};

bool SequencerFrame::windowOpen = false;

TEST_F(SequencerFrame, EntersOnceWithIndexMinusOneAndRendersEveryFrameBeforeAnySyncPoint)
{
    Load({MakeSyncPoint("intro", 1000)});
    EXPECT_EQ(RunFrame(0.5f, 0), (Calls{"first.Enter(0.5, -1)", "first.Render(0.5)"}));
    EXPECT_EQ(RunFrame(0.75f, 999), (Calls{"first.Render(0.75)"}));
    EXPECT_EQ(first.lastFrame.level, 0.25f) << "the scene draws from the frame's own readings";
    EXPECT_EQ(first.lastFrame.playPosition, 999u);
}

TEST_F(SequencerFrame, EntersTheSceneAgainWithTheIndexOfEachSyncPointPassed)
{
    Load({MakeSyncPoint("intro", 1000), MakeSyncPoint("build", 2000), MakeSyncPoint("drop", 3000),
          MakeSyncPoint("break", 4000)});
    RunFrame(0.5f, 0);
    first.entered = true;
    EXPECT_EQ(RunFrame(1.0f, 1000), (Calls{"first.Enter(1, 0)", "first.Render(1)"}));
    EXPECT_EQ(RunFrame(1.25f, 1500), (Calls{"first.Render(1.25)"}));
    // Two points passed within one frame: only the later one is taken over.
    EXPECT_EQ(RunFrame(2.5f, 3100), (Calls{"first.Enter(2.5, 2)", "first.Render(2.5)"}));
    EXPECT_EQ(RunFrame(2.75f, 3200), (Calls{"first.Render(2.75)"}));
    EXPECT_TRUE(first.entered) << "only a marker clears the scene's own flag";
}

TEST_F(SequencerFrame, ClearsTheBuffersAndSwitchesDepthTestingOn)
{
    glDisable(GL_DEPTH_TEST);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    glClearColor(1.0f, 1.0f, 1.0f, 1.0f);

    Load({});
    RunFrame(0.5f, 0);

    EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));
    unsigned char pixel[4] = {};
    glReadPixels(400, 300, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    EXPECT_EQ(pixel[0], 255);
    EXPECT_EQ(pixel[1], 255);
    EXPECT_EQ(pixel[2], 255);
}

TEST_F(SequencerFrame, ResetsTheTextureUnitsOnlyWhenItTakesOverASyncPoint)
{
    auto setUnits = [] {
        glActiveTextureARB(GL_TEXTURE1_ARB);
        glEnable(GL_TEXTURE_2D);
        glActiveTextureARB(GL_TEXTURE0_ARB);
        glDisable(GL_TEXTURE_2D);
        glActiveTextureARB(GL_TEXTURE1_ARB);
    };
    auto unitEnabled = [](GLenum unit) {
        glActiveTextureARB(unit);
        return glIsEnabled(GL_TEXTURE_2D) == GL_TRUE;
    };
    Load({MakeSyncPoint("intro", 1000)});

    setUnits();
    RunFrame(0.5f, 0);
    GLint active = 0;
    glGetIntegerv(GL_ACTIVE_TEXTURE_ARB, &active);
    EXPECT_EQ(active, GL_TEXTURE1_ARB) << "no change, no reset";
    EXPECT_TRUE(unitEnabled(GL_TEXTURE1_ARB));
    EXPECT_FALSE(unitEnabled(GL_TEXTURE0_ARB));

    setUnits();
    RunFrame(1.0f, 1000);
    glGetIntegerv(GL_ACTIVE_TEXTURE_ARB, &active);
    EXPECT_EQ(active, GL_TEXTURE0_ARB);
    EXPECT_FALSE(unitEnabled(GL_TEXTURE1_ARB));
    EXPECT_TRUE(unitEnabled(GL_TEXTURE0_ARB));
}

TEST_F(SequencerFrame, AMarkerMovesToTheNextSceneAndTheNextMarkerWrapsToTheFirst)
{
    Load({MakeSyncPoint("drop<scene_1>", 1000), MakeSyncPoint("build", 2000),
          MakeSyncPoint("<scene_0>", 3000), MakeSyncPoint("outro", 4000)});
    sequencer->PutScene(1, second);
    RunFrame(0.5f, 0);
    first.entered = true;

    EXPECT_EQ(RunFrame(1.0f, 1000), (Calls{"second.Enter(1, 0)", "second.Render(1)"}));
    EXPECT_FALSE(first.entered) << "the scene left at a marker";
    second.entered = true;
    EXPECT_EQ(RunFrame(2.0f, 2000), (Calls{"second.Enter(2, 1)", "second.Render(2)"}));
    EXPECT_TRUE(second.entered);

    // The wrap: back to the first scene, at time 0 in that frame only.
    EXPECT_EQ(RunFrame(3.0f, 3000), (Calls{"first.Enter(0, 0)", "first.Render(0)"}));
    EXPECT_FALSE(second.entered);
    EXPECT_EQ(first.lastFrame.playPosition, 3000u) << "only the time is the scene's own";
    // After the wrap the 0 counts as handled, until playback passes the next point.
    EXPECT_EQ(RunFrame(3.5f, 3500), (Calls{"first.Render(3.5)"}));
    EXPECT_EQ(RunFrame(4.0f, 4000), (Calls{"first.Enter(4, 3)", "first.Render(4)"}));
}

TEST_F(SequencerFrame, AMarkerTowardsAnEmptyEntryWrapsWithoutCallingThroughIt)
{
    Load({MakeSyncPoint("intro", 500), MakeSyncPoint("<scene_2>", 1000)});
    RunFrame(0.5f, 600);
    first.entered = true;

    EXPECT_EQ(RunFrame(1.0f, 1000), (Calls{"first.Enter(0, 0)", "first.Render(0)"}));
    EXPECT_FALSE(first.entered);
    EXPECT_EQ(RunFrame(1.5f, 1200), (Calls{"first.Render(1.5)"}));
    EXPECT_EQ(RunFrame(2.0f, 1400), (Calls{"first.Render(2)"}));
}

TEST_F(SequencerFrame, AnUpperCaseMarkerIsAnOrdinarySyncPoint)
{
    Load({MakeSyncPoint("<SCENE_1>", 1000), MakeSyncPoint("build", 2000)});
    sequencer->PutScene(1, second);
    RunFrame(0.5f, 0);
    first.entered = true;
    EXPECT_EQ(RunFrame(1.0f, 1000), (Calls{"first.Enter(1, 0)", "first.Render(1)"}));
    EXPECT_TRUE(first.entered);
    EXPECT_EQ(RunFrame(2.0f, 2000), (Calls{"first.Enter(2, 1)", "first.Render(2)"}))
        << "still the first scene";
}

}  // namespace
