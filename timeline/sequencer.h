// The show's timeline: starts the music with its sync points, and each frame takes over the sync
// point playback reached last, switches scenes at scene markers and renders the current scene.
#pragma once

#include <cstdint>

#include "sound/fsound.h"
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

class Sequencer {
public:
    // The sync points are taken over as music's play position passes them.
    Sequencer(Music& music, Scene& intro) : music(music), intro(intro) {}

    // Opens the music, registers the sync points of the file at path, loads the intro scene,
    // draws a warm-up frame and starts playback. False when a stop request cut it short, after
    // the music opened or the scene loaded; nothing plays then.
    bool Load(const char* path);
    // Runs one frame at frameTime, the clock reading of the frame; Load has run before.
    void Frame(float frameTime);
    // Starts the show over once Load has run: the music plays again from its start with the same
    // sync points, and the timeline is as before the first frame. The scenes keep what they loaded.
    void Restart();

    int requestedIndex = -1;
    SyncPoint records[syncPointCapacity] = {};
    uint32_t count = 0;
    int currentIndex = 0;
    unsigned sceneIndex = 0;
    bool entered = false;
    Scene* scenes[sceneTableSize] = {};
    // The names as registered with the stream: always NUL-terminated, all 64 bytes kept.
    char registeredNames[syncPointCapacity][syncNameSize + 1] = {};
private:
    void RegisterSyncPoints();
    void PollPlayPosition();
    void LeaveScene();

    Music& music;
    Scene& intro;
    // The sync index Frame handled last, and the time passed to the current scene.
    int lastHandledIndex = -1;
    float sceneTime = 0.0f;
    // The record passed last as the previous poll saw it. requestedIndex learns only of a change
    // to it, so a scene wrap's 0 stands until playback passes the next sync point.
    int passedIndex = -1;
};
