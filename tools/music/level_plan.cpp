// Level targets for the show, and their correction from what the decoder actually sees.
#include "tools/music/level_plan.h"

#include <algorithm>

namespace music {

namespace {

// Per channel; a centred hit reads about 1.41 times this as a combined level.
constexpr float normalCeiling = 0.585f;
constexpr float accentCeiling = 0.67f;
constexpr float lowestAccentCeiling = 0.6f;
constexpr float highestAccentCeiling = 0.7f;
// Combined levels: an accent should read inside this band, aimed at its middle.
constexpr float accentFloor = 0.92f;
constexpr float accentTop = 0.98f;
constexpr float accentAim = 0.95f;
// The show's grid fades out from 105 s and the show ends at 107 s; the music leads the fade by a
// second.
constexpr double fadeStart = 104.0;
constexpr double fadeEnd = 109.5;

}  // namespace

LevelPlan ShowLevelPlan(const std::vector<double>& accentTimes)
{
    LevelPlan plan{normalCeiling, {}, fadeStart, fadeEnd};
    for (double time : accentTimes)
        plan.accents.push_back({time, accentCeiling});
    std::sort(plan.accents.begin(), plan.accents.end(),
              [](const Accent& a, const Accent& b) { return a.time < b.time; });
    return plan;
}

int TrimAccentsToDecoded(LevelPlan& plan, const DecodedLevels& levels)
{
    int changed = 0;
    for (Accent& accent : plan.accents) {
        float measured = 0.0f;
        for (size_t b = 0; b < levels.blockLevels.size(); ++b) {
            const double start = BlockStartSeconds(b, levels.rate);
            const double end = BlockStartSeconds(b + 1, levels.rate);
            if (end > accent.time - accentLead && start < accent.time + accentSpan) {
                measured = std::max(measured, levels.blockLevels[b]);
            }
        }
        if (measured >= accentFloor && measured <= accentTop)
            continue;
        if (measured <= 0.0f)
            continue;
        const float trimmed = std::clamp(accent.ceiling * accentAim / measured, lowestAccentCeiling,
                                         highestAccentCeiling);
        if (trimmed != accent.ceiling) {
            accent.ceiling = trimmed;
            ++changed;
        }
    }
    return changed;
}

}  // namespace music
