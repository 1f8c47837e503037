// What a stream handle stands for: its decoding source and the state of its playback.
#pragma once

#include <atomic>

#include "sound/fsound.h"
#include "sound/level_meter.h"
#ifdef __EMSCRIPTEN__
#include "sound/web/stream_source_web.h"
#else
#include "sound/stream_source.h"
#endif
#include "sound/sync_points.h"

struct FSOUND_STREAM {
    explicit FSOUND_STREAM(const char* path) : source(path) {}

    StreamSource source;

    // Set on the calling thread before playback; the audio thread reads them once it plays.
    SyncPointList syncPoints;
    FSOUND_STREAMCALLBACK syncCallback = nullptr;
    void* syncUserData = nullptr;

    // Written by the audio thread while it plays, read from any thread.
    BlockLevelMeter levels;
    std::atomic<unsigned> positionFrames{0};

    // Calling thread only: the channel handle given at playback, 0 before.
    int channel = 0;
};
