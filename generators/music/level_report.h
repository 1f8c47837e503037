// Prints how the decoded track's level meets the shape the show needs, and says whether it does.
#pragma once

#include "generators/music/level_meter.h"
#include "generators/music/level_plan.h"

namespace music {

// Returns true when every shape check passes.
bool ReportLevels(const DecodedLevels& levels, const LevelPlan& plan);

}  // namespace music
