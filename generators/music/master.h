// The master stage: the passages' drive and lifted accents, a look-ahead limiter that follows the
// level plan, then the closing fade.
#pragma once

#include "generators/music/level_plan.h"
#include "generators/music/stereo_buffer.h"

namespace music {

// Returns the mastered copy of mix; the mix itself is kept so the master can be redone with a
// trimmed plan.
StereoBuffer Master(const StereoBuffer& mix, const LevelPlan& plan);

}  // namespace music
