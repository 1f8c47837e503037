// Sync points kept in play order, with a cursor that the audio thread moves forward.
#include "sound/sync_points.h"

#include <algorithm>

#include "sound/sync_rule.h"

// Points are collected in any order, sorted by offset, then reported through a cursor that
// ReportPassed only moves forward. That scan stops at the first unreached point, so
// PrepareForPlayback must follow the last Add.
void SyncPointList::Add(unsigned pcmOffset, const char* name)
{
    points.push_back({pcmOffset, name});
}

void SyncPointList::PrepareForPlayback()
{
    std::stable_sort(points.begin(), points.end(), [](const SyncPoint& a, const SyncPoint& b) {
        return a.pcmOffset < b.pcmOffset;
    });
    nextPoint = 0;
}

void SyncPointList::ReportPassed(unsigned position, FSOUND_STREAM* stream,
                                 FSOUND_STREAMCALLBACK callback, void* userData)
{
    // With points at 100, 100 and 500, position 300 reports both at 100 and leaves the cursor on
    // 500.
    for (; nextPoint < points.size() && SyncPointPassed(points[nextPoint].pcmOffset, position);
         ++nextPoint) {
        if (callback)
            callback(stream, points[nextPoint].name, int(points[nextPoint].pcmOffset), userData);
    }
}
