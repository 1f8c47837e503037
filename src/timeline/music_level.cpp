// Levels per block, computed with the sound layer's own peak function so the two never drift apart.
#include "timeline/music_level.h"

#include <algorithm>
#include <cmath>

#include "sound/peak_levels.h"

int64_t LevelBlockAt(int64_t playedFrames)
{
    if (playedFrames < 0)
        return -1;
    return playedFrames / levelBlockFrames;
}

float LevelAt(const DecodedMusic& music, int64_t playedFrames)
{
    const int64_t block = LevelBlockAt(playedFrames);
    const int64_t start = block * levelBlockFrames;
    if (block < 0 || start >= music.FrameCount())
        return 0.0f;

    const int64_t frames = std::min<int64_t>(levelBlockFrames, music.FrameCount() - start);
    float left = 0.0f;
    float right = 0.0f;
    PeakLevels(music.samples.data() + 2 * start, static_cast<int>(frames), &left, &right);
    return std::sqrt(left * left + right * right);
}
