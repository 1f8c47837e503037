// The sequencer's start-up and per-frame steps, and its sync callback.
#include "timeline/sequencer.h"

#include <GL/glew.h>

#include <cstring>

#include "facts/data_files.h"
#include "platform/stop_signals.h"
#include "sound/sync_rule.h"

namespace {

void ResetTextureUnits()
{
    // Unit 0 is selected last so that it stays the active unit, with 2D texturing on, when the
    // next scene draws.
    glActiveTextureARB(GL_TEXTURE1_ARB);
    glDisable(GL_TEXTURE_2D);
    glActiveTextureARB(GL_TEXTURE0_ARB);
    glEnable(GL_TEXTURE_2D);
}

}  // namespace

signed char OnSyncPoint(FSOUND_STREAM*, const char* name, int, void*)
{
    static constexpr char finish[] = "finish";
    for (size_t i = 0;; ++i) {
        char letter = name[i];
        if (letter >= 'A' && letter <= 'Z')
            letter = static_cast<char>(letter - 'A' + 'a');
        // The comparison takes in the terminator, so "fin" differs at index 3 and "finished" at
        // index 6, and the loop never reads past the NUL of name.
        if (letter != finish[i])
            return true;
        if (letter == '\0')
            return false;
    }
}

int MostRecentlyPassedIndex(const SyncPoint* records, uint32_t count, unsigned playPosition)
{
    int passed = -1;
    for (uint32_t i = 0; i < count; ++i) {
        uint32_t offset = records[i].pcmOffset;
        // The records need no order: with offsets 300, 100, 300 and position 350, passed goes to
        // 0, stays there, then moves to 2.
        if (SyncPointPassed(offset, playPosition) &&
            (passed < 0 || offset >= records[passed].pcmOffset))
            passed = static_cast<int>(i);
    }
    return passed;
}

bool IsSceneMarker(const SyncPoint& point)
{
    return NameOf(point).find("<scene_") != std::string_view::npos;
}

bool Sequencer::Load(const char* path)
{
    music.Open(dataFiles::music, FSOUND_OUTPUT_DSOUND);
    // A stop request can leave the stream unready, so this check comes before any sync point is
    // registered on it.
    if (StopRequested())
        return false;
    count = ReadSyncPoints(path, records);
    RegisterSyncPoints();

    intro.Load("");
    if (StopRequested())
        return false;
    scenes[0] = &intro;

    // The warm-up frame, before playback: time 0, and the level the music reads before it plays.
    FrameInputs warmUp;
    warmUp.level = music.Level();
    // The attribute state that the warm-up render changes is put back, so the first real frame
    // doesn't inherit it.
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    intro.Render(warmUp);
    glPopAttrib();

    music.Play();
    return true;
}

void Sequencer::PutScene(unsigned entry, Scene& scene)
{
    if (entry > 0 && entry < sceneTableSize)
        scenes[entry] = &scene;
}

void Sequencer::RegisterSyncPoints()
{
    for (uint32_t i = 0; i < count; ++i) {
        std::string_view name = NameOf(records[i]);
        // NameOf gives at most 64 bytes without a terminator; each row has 65, so the NUL always
        // fits.
        std::memcpy(registeredNames[i], name.data(), name.size());
        registeredNames[i][name.size()] = '\0';
        music.AddSyncPoint(records[i].pcmOffset, registeredNames[i]);
    }
    music.SetSyncCallback(OnSyncPoint);
}

void Sequencer::Restart()
{
    music.Reopen();
    // The reopened stream needs its sync points and callback again, before playback starts.
    RegisterSyncPoints();
    requestedIndex = -1;
    currentIndex = 0;
    sceneIndex = 0;
    entered = false;
    lastHandledIndex = -1;
    passedIndex = -1;
    for (Scene* scene : scenes) {
        if (scene)
            scene->entered = false;
    }
    music.Play();
}

void Sequencer::Frame(const FrameInputs& frame)
{
    glEnable(GL_DEPTH_TEST);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    // The scene sees the frame's readings, at time 0 in the frame that wraps to the first scene.
    FrameInputs sceneFrame = frame;

    TakeOverPassedSyncPoint(frame.playPosition);
    if (requestedIndex != lastHandledIndex) {
        // Every newly taken over sync point clears this, marker or not, so the current scene's
        // Enter runs again with the new index.
        entered = false;
        currentIndex = requestedIndex;
        lastHandledIndex = requestedIndex;
        ResetTextureUnits();
        if (IsSceneMarker(records[currentIndex]) && LeaveScene())
            sceneFrame.time = 0.0f;
    }

    Scene& scene = *scenes[sceneIndex];
    if (!entered) {
        entered = true;
        scene.Enter(sceneFrame.time, requestedIndex);
    }
    scene.Render(sceneFrame);
}

void Sequencer::TakeOverPassedSyncPoint(unsigned playPosition)
{
    int passed = MostRecentlyPassedIndex(records, count, playPosition);
    // When one frame passes several points, only the latest is taken over.
    if (passed != passedIndex) {
        passedIndex = passed;
        requestedIndex = passed;
    }
}

bool Sequencer::LeaveScene()
{
    scenes[sceneIndex]->entered = false;
    ++sceneIndex;
    // An empty entry wraps as the end of the table does, so no call goes through it.
    if (sceneIndex <= 1 && scenes[sceneIndex])
        return false;
    sceneIndex = 0;
    // All three indices become 0 together, so the next frame doesn't take record 0 for a new sync
    // point. With entry 1 empty, the first marker already wraps here, and Frame enters the intro
    // again at time 0.
    requestedIndex = 0;
    currentIndex = 0;
    lastHandledIndex = 0;
    return true;
}
