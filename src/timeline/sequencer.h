// The show's timeline: starts the music with its sync points, and each frame takes over the sync
// point playback reached last, switches scenes at scene markers and renders the current scene.
#pragma once

#include <cstdint>

#include "sound/fsound.h"
#include "timeline/frame_inputs.h"
#include "timeline/music.h"
#include "timeline/scene.h"
#include "timeline/sync_point.h"

constexpr int sceneTableSize = 20;

// The sync callback, called from the sound layer's thread: false for "finish" in any mix of
// ASCII case, true for every other name. Reads only name and writes nothing.
signed char OnSyncPoint(FSOUND_STREAM* stream, const char* name, int offset, void* userData);

// The record playback has passed last: the greatest pcmOffset not after playPosition, the later
// record on a tie; -1 while none is passed.
int MostRecentlyPassedIndex(const SyncPoint* records, uint32_t count, unsigned playPosition);

// A name holding "<scene_" anywhere, in that case, moves the sequencer to the next scene.
bool IsSceneMarker(const SyncPoint& point);

// Where the timeline stands, as a copy to look at.
struct SequencerView {
    // The sync point taken over last, -1 before any.
    int requestedIndex;
    // The records the file stated, up to the capacity.
    uint32_t count;
};

class Sequencer {
public:
    // The sync points are taken over as the frames' play position passes them.
    Sequencer(Music& music, Scene& intro) : music(music), intro(intro) {}

    // Opens the music, registers the sync points of the file at path, loads the intro scene into
    // entry 0, draws a warm-up frame and starts playback. False when a stop request cut it short,
    // after the music opened or the scene loaded; nothing plays then.
    bool Load(const char* path);
    // Puts a scene in an entry of the scene table past the intro's; the first scene marker moves
    // to entry 1. The show runs its intro alone: a second scene is what makes the table's wrap at
    // a marker reachable.
    void PutScene(unsigned entry, Scene& scene);
    // Runs one frame from its readings; Load has run before.
    void Frame(const FrameInputs& frame);
    // Starts the show over once Load has run: the music plays again from its start with the same
    // sync points, and the timeline is as before the first frame. The scenes keep what they loaded.
    void Restart();

    // The timeline's place, which only its own frames move: the one way to see it from outside.
    SequencerView View() const { return {requestedIndex, count}; }

private:
    void RegisterSyncPoints();
    void TakeOverPassedSyncPoint(unsigned playPosition);
    // Leaves the current scene at a marker; true when that wrapped to the first scene.
    bool LeaveScene();

    Music& music;
    Scene& intro;
    int requestedIndex = -1;
    SyncPoint records[syncPointCapacity] = {};
    uint32_t count = 0;
    int currentIndex = 0;
    unsigned sceneIndex = 0;
    bool entered = false;
    Scene* scenes[sceneTableSize] = {};
    // The names as registered with the stream: always NUL-terminated, all 64 bytes kept.
    char registeredNames[syncPointCapacity][syncNameSize + 1] = {};
    // The sync index Frame handled last.
    int lastHandledIndex = -1;
    // The record passed last as the previous frame saw it. requestedIndex learns only of a change
    // to it, so a scene wrap's 0 stands until playback passes the next sync point.
    int passedIndex = -1;
};
