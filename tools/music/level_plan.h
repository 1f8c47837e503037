// The loudness the show expects over time: ordinary peaks, accent peaks, and the closing fade.
#pragma once

#include <vector>

#include "tools/music/level_meter.h"

namespace music {

struct Accent {
    double time;
    float ceiling;  // per-channel peak allowed at this hit, 0..1
};

// The show flashes when the combined level passes 0.9 and goes still above 1.0, so ordinary peaks
// stay under the normal ceiling and only accents reach theirs.
struct LevelPlan {
    float normalCeiling;
    std::vector<Accent> accents;
    double fadeStart;
    double fadeEnd;
};

LevelPlan ShowLevelPlan(const std::vector<double>& accentTimes);

// Seconds around an accent during which its ceiling applies.
constexpr double accentLead = 0.003;
constexpr double accentSpan = 0.05;

// The encoder moves peaks by a few percent. Compares each accent's decoded level with the target
// band and rescales the ceilings that missed it; returns how many it changed.
int TrimAccentsToDecoded(LevelPlan& plan, const DecodedLevels& levels);

}  // namespace music
