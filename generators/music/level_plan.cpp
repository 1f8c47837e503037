// Level targets for the show, and their correction from what the decoder actually sees.
#include "generators/music/level_plan.h"

#include <algorithm>

namespace music {

namespace {

// Per channel; a centred hit reads about 1.41 times this as a combined level, so a passage under
// 0.42 stays below 0.6 and the break under 0.135 stays below 0.2.
constexpr float grooveCeiling = 0.42f;
constexpr float breakCeiling = 0.135f;
constexpr float accentCeiling = 0.67f;
constexpr float lowestAccentCeiling = 0.6f;
constexpr float highestAccentCeiling = 0.7f;
// Combined levels: an accent should read inside this band, aimed at its middle.
constexpr float accentFloor = 0.92f;
constexpr float accentTop = 0.98f;
constexpr float accentAim = 0.95f;
// The outro's tail fades from just after the last hit and is silent by about 106 s, before the
// show's grid has faded at 107 s.
constexpr double fadeStart = 100.0;
constexpr double fadeEnd = 106.0;

// How loud each passage sits: a quiet intro, builds that rise into the drops, a break that falls
// almost silent so the picture settles, and the drops between their accents.
const std::vector<LevelPoint>& ShowLevelPoints()
{
    static const std::vector<LevelPoint> points = {
        {0.0, 0.7f, 0.3f},
        {5.0, 0.55f, 0.3f},
        {9.9, 0.7f, grooveCeiling},
        {10.0, 0.62f, grooveCeiling},
        {41.95, 0.62f, grooveCeiling},
        {42.01, 0.2f, breakCeiling},
        {57.98, 0.2f, breakCeiling},
        {58.0, 0.45f, 0.28f},
        {62.9, 0.7f, grooveCeiling},
        {63.0, 0.62f, grooveCeiling},
    };
    return points;
}

float DriveOf(const LevelPoint& point)
{
    return point.drive;
}

float CeilingOf(const LevelPoint& point)
{
    return point.ceiling;
}

float Interpolate(const std::vector<LevelPoint>& points, double seconds,
                  float (*value)(const LevelPoint&))
{
    if (seconds <= points.front().time)
        return value(points.front());
    for (size_t i = 1; i < points.size(); ++i) {
        const LevelPoint& before = points[i - 1];
        const LevelPoint& after = points[i];
        if (seconds < after.time) {
            const double share = (seconds - before.time) / (after.time - before.time);
            return static_cast<float>(value(before) + (value(after) - value(before)) * share);
        }
    }
    return value(points.back());
}

}  // namespace

float LevelPlan::DriveAt(double seconds) const
{
    return Interpolate(points, seconds, DriveOf);
}

float LevelPlan::CeilingAt(double seconds) const
{
    return Interpolate(points, seconds, CeilingOf);
}

LevelPlan ShowLevelPlan(const std::vector<double>& accentTimes)
{
    LevelPlan plan{ShowLevelPoints(), {}, fadeStart, fadeEnd};
    for (double time : accentTimes)
        plan.accents.push_back({time, accentCeiling});
    std::sort(plan.accents.begin(), plan.accents.end(),
              [](const Accent& a, const Accent& b) { return a.time < b.time; });
    return plan;
}

float AccentLevel(const Accent& accent, const DecodedLevels& levels)
{
    float measured = 0.0f;
    for (size_t b = 0; b < levels.blockLevels.size(); ++b) {
        const double start = BlockStartSeconds(b, levels.rate);
        const double end = BlockStartSeconds(b + 1, levels.rate);
        if (end > accent.time - accentLead && start < accent.time + accentSpan)
            measured = std::max(measured, levels.blockLevels[b]);
    }
    return measured;
}

int TrimAccentsToDecoded(LevelPlan& plan, const DecodedLevels& levels)
{
    int changed = 0;
    for (Accent& accent : plan.accents) {
        const float measured = AccentLevel(accent, levels);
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
