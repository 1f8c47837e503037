// The audio thread's work for one stream: copy from the ring, measure, move on, report sync points.
#include "sound/stream_playback.h"

#include <algorithm>

#include "sound/peak_levels.h"
#include "sound/stream.h"

bool PlayStreamInto(FSOUND_STREAM& stream, int32_t* mixStereo, int frames)
{
    FrameRing& ring = stream.source.Ring();
    // Read before the ring, so that frames pushed just before the end are not missed.
    const bool decodeFinished = stream.source.DecodeFinished();
    if (decodeFinished && ring.AvailableFrames() == 0) {
        stream.levels.Silence();
        return false;
    }

    int16_t piece[levelBlockFrames * 2];
    unsigned position = stream.positionFrames.load(std::memory_order_relaxed);
    while (frames > 0) {
        const int count = int(ring.Pop(piece, size_t(std::min(frames, levelBlockFrames))));
        if (count == 0)
            break;
        for (int sample = 0; sample < 2 * count; ++sample)
            mixStereo[sample] += piece[sample];
        stream.levels.Feed(piece, count);
        position += unsigned(count);
        stream.positionFrames.store(position, std::memory_order_relaxed);
        stream.syncPoints.ReportPassed(position, &stream, stream.syncCallback, stream.syncUserData);
        mixStereo += 2 * count;
        frames -= count;
    }
    if (decodeFinished && ring.AvailableFrames() == 0)
        stream.levels.PublishBlock();
    return true;
}
