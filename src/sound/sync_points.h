// A stream's sync points: named PCM offsets reported to a callback as playback passes them.
#pragma once

#include <cstddef>
#include <vector>

#include "sound/fsound.h"

class SyncPointList {
public:
    // Before playback, on the calling thread.
    void Add(unsigned pcmOffset, const char* name);
    // Orders the points by offset (keeping the order of addition for equal offsets) and rewinds.
    void PrepareForPlayback();

    // Audio thread: reports, once each and in order, every point playback has passed
    // by position.
    void ReportPassed(unsigned position, FSOUND_STREAM* stream, FSOUND_STREAMCALLBACK callback,
                      void* userData);

private:
    struct SyncPoint {
        unsigned pcmOffset;
        const char* name;
    };
    std::vector<SyncPoint> points;
    size_t nextPoint = 0;
};
