// The loudness the show expects over time: how loud each passage sits, the accents, the closing
// fade.
#pragma once

#include <vector>

#include "facts/show_facts.h"
#include "generators/music/level_meter.h"

namespace music {

// The mix is scaled by drive, then limited to ceiling (per channel, 0..1); both change linearly
// from one point to the next and hold before the first and after the last.
struct LevelPoint {
    double time;
    float drive;
    float ceiling;
};

struct Accent {
    double time;
    float ceiling;  // per-channel peak this hit is lifted or limited to, 0..1
};

// The show flashes when the combined level passes 0.9 and goes still above 1.0, so passages stay
// under their ceilings and only accents reach theirs.
struct LevelPlan {
    std::vector<LevelPoint> points;
    std::vector<Accent> accents;
    double fadeStart;
    double fadeEnd;

    float DriveAt(double seconds) const;
    float CeilingAt(double seconds) const;
};

LevelPlan ShowLevelPlan(const std::vector<double>& accentTimes);

// Seconds around an accent during which its ceiling applies.
constexpr double accentLead = 0.003;
constexpr double accentSpan = 0.045;

// The combined level above which the show goes still; above flashLevel it flashes.
constexpr float stillLevel = 1.0f;

// The highest decoded level in an accent's window.
float AccentLevel(const Accent& accent, const DecodedLevels& levels);

// The encoder moves peaks by a few percent. Compares each accent's decoded level with the target
// band and rescales the ceilings that missed it; returns how many it changed.
int TrimAccentsToDecoded(LevelPlan& plan, const DecodedLevels& levels);

}  // namespace music
