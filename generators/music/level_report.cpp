// The flash times, the level range of each section between its accents, and a pass/miss line per
// shape check.
#include "generators/music/level_report.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "generators/music/song_plan.h"

namespace music {

namespace {

// Where the drops sit between their accents, and the most the break and the dead tail may reach.
constexpr float grooveLow = 0.3f;
constexpr float grooveHigh = 0.6f;
constexpr float breakHighest = 0.2f;
// In seconds from the start of the track. Blocks starting here or later, to the end of the file,
// must stay under tailHighest.
constexpr double tailSilentFrom = 106.0;
constexpr float tailHighest = 0.02f;
// Both limits are inclusive. The check's printed text repeats 15 and 30 as plain words, so a
// change here needs one there too.
constexpr size_t fewestFlashes = 15;
constexpr size_t mostFlashes = 30;

// One run of loud blocks: start is the first block's time in seconds, peak the highest block level
// in the run, and blocks its length, at least 1 once FindFlashes is done.
struct Flash {
    double start;
    float peak;
    int blocks;
};

// Runs of neighbouring blocks above the flash level: one flash each, however many frames it lasts.
std::vector<Flash> FindFlashes(const DecodedLevels& levels)
{
    std::vector<Flash> flashes;
    bool inFlash = false;
    for (size_t b = 0; b < levels.blockLevels.size(); ++b) {
        const float level = levels.blockLevels[b];
        // A level exactly at flashLevel ends a run. Levels that go below, above, above, below,
        // above give two flashes, of 2 blocks and 1 block.
        if (level <= flashLevel) {
            inFlash = false;
            continue;
        }
        // A new entry starts with zero peak and zero blocks because the shared lines below count
        // this first block as well. It also guarantees that flashes.back() exists there.
        if (!inFlash)
            flashes.push_back({BlockStartSeconds(b, levels.rate), 0.0f, 0});
        inFlash = true;
        flashes.back().peak = std::max(flashes.back().peak, level);
        ++flashes.back().blocks;
    }
    return flashes;
}

// Treats the block and the accent's window, from accentLead before its time to accentSpan after
// it, as two intervals that must share some time. Merely touching at an edge is no overlap, since
// both comparisons are strict.
bool OverlapsAnAccent(double blockStart, double blockSeconds, const LevelPlan& plan)
{
    return std::any_of(plan.accents.begin(), plan.accents.end(), [&](const Accent& accent) {
        return blockStart + blockSeconds > accent.time - accentLead &&
               blockStart < accent.time + accentSpan;
    });
}

// The levels of the blocks that start in [from, to) and lie clear of every accent, sorted.
std::vector<float> LevelsBetweenAccents(const DecodedLevels& levels, const LevelPlan& plan,
                                        double from, double to)
{
    // The start of block 1 serves as the length of one block.
    const double blockSeconds = BlockStartSeconds(1, levels.rate);
    std::vector<float> found;
    for (size_t b = 0; b < levels.blockLevels.size(); ++b) {
        const double start = BlockStartSeconds(b, levels.rate);
        // Only the block's start decides its section, so a block that runs across a boundary
        // counts once, in the section where it begins.
        if (start >= from && start < to && !OverlapsAnAccent(start, blockSeconds, plan))
            found.push_back(levels.blockLevels[b]);
    }
    std::sort(found.begin(), found.end());
    return found;
}

// Needs ascending input and a share from 0 to 1. The index is cut down, not interpolated: with 8
// values, share 0.9 gives 6.3 and picks index 6.
float Quantile(const std::vector<float>& sorted, double share)
{
    // Besides giving empty ranges a value, this keeps size() - 1 from wrapping round to a huge
    // index.
    if (sorted.empty())
        return 0.0f;
    return sorted[static_cast<size_t>(share * static_cast<double>(sorted.size() - 1))];
}

// Unlike LevelsBetweenAccents, this includes the accents' own blocks. It gives 0 when no block
// starts in [from, to).
float MaxLevel(const DecodedLevels& levels, double from, double to)
{
    float highest = 0.0f;
    for (size_t b = 0; b < levels.blockLevels.size(); ++b) {
        const double start = BlockStartSeconds(b, levels.rate);
        if (start >= from && start < to)
            highest = std::max(highest, levels.blockLevels[b]);
    }
    return highest;
}

// A flash belongs to the range in which it starts, even if it lasts beyond the end.
size_t FlashesBetween(const std::vector<Flash>& flashes, double from, double to)
{
    return static_cast<size_t>(std::count_if(flashes.begin(), flashes.end(), [&](const Flash& f) {
        return f.start >= from && f.start < to;
    }));
}

bool Check(const char* what, bool passed)
{
    std::printf("  [%s] %s\n", passed ? " ok " : "MISS", what);
    return passed;
}

}  // namespace

// Prints the measurements first, then the checks. The plan must be the one the decoded file was
// mastered with, because its accent times decide which blocks count as accents.
bool ReportLevels(const DecodedLevels& levels, const LevelPlan& plan)
{
    std::printf("decoded: %ld Hz, %d channels, %lld frames (%.3f s), %zu level blocks\n",
                levels.rate, levels.channels, static_cast<long long>(levels.frames),
                static_cast<double>(levels.frames) / levels.rate, levels.blockLevels.size());
    std::printf("DC offset: left %+.6f, right %+.6f; samples at full scale: %lld\n",
                levels.meanLeft, levels.meanRight, static_cast<long long>(levels.fullScaleSamples));

    const std::vector<Flash> flashes = FindFlashes(levels);
    std::printf("flashes (combined level of 1024-frame blocks above %.1f): %zu\n", flashLevel,
                flashes.size());
    for (const Flash& flash : flashes)
        std::printf("  %7.3f s  peak %.3f  %d block%s\n", flash.start, flash.peak, flash.blocks,
                    flash.blocks == 1 ? "" : "s");

    std::printf("level between accents:  blocks flashes   min   10%%   50%%   90%%   max\n");
    for (const Section& section : SongSections()) {
        const std::vector<float> range =
            LevelsBetweenAccents(levels, plan, section.start, section.end);
        std::printf("  %-6s %5.1f-%5.1f s  %5zu %5zu   %.3f %.3f %.3f %.3f %.3f\n", section.name,
                    section.start, section.end, range.size(),
                    FlashesBetween(flashes, section.start, section.end), Quantile(range, 0.0),
                    Quantile(range, 0.1), Quantile(range, 0.5), Quantile(range, 0.9),
                    Quantile(range, 1.0));
    }
    std::printf("  peak level per second from 94 s:");
    // Sixteen values, for the seconds starting at 94 to 109, with accents included.
    for (int second = 94; second < 110; ++second)
        std::printf(" %.2f", MaxLevel(levels, second, second + 1));
    std::printf("\n");

    std::printf("shape checks:\n");
    const double blockSeconds = BlockStartSeconds(1, levels.rate);
    // Results are gathered with &=, which always evaluates its right side, so every check prints
    // its line even after a miss. A && would skip the rest.
    bool passed = true;
    // Stops one block early so that a block reaching past 1 s, into the hit there, is not counted.
    // At 44100 Hz a 1024-frame block lasts about 0.023 s, so only starts before about 0.977 s
    // count.
    passed &= Check("first second near silent (below 0.1)",
                    MaxLevel(levels, 0.0, 1.0 - blockSeconds) < 0.1f);
    passed &= Check("15 to 30 flashes in the whole show",
                    flashes.size() >= fewestFlashes && flashes.size() <= mostFlashes);
    // Uses the same strict flashLevel limit as FindFlashes, while a level equal to stillLevel
    // still passes.
    passed &= Check("every accent flashes (0.9 to 1.0)",
                    std::all_of(plan.accents.begin(), plan.accents.end(), [&](const Accent& a) {
                        const float level = AccentLevel(a, levels);
                        return level > flashLevel && level <= stillLevel;
                    }));
    // The reverse of the check above: no flash may start away from an accent. Only the flash's
    // first block is tested, and an empty list passes here but misses the count check.
    passed &= Check("every flash falls on an accent",
                    std::all_of(flashes.begin(), flashes.end(), [&](const Flash& flash) {
                        return OverlapsAnAccent(flash.start, blockSeconds, plan);
                    }));
    // The end of 1e9 seconds simply means up to the last block.
    passed &= Check("no block above 1.0", MaxLevel(levels, 0.0, 1e9) <= stillLevel);
    for (const Section& section : SongSections()) {
        const std::string name = section.name;
        const std::vector<float> range =
            LevelsBetweenAccents(levels, plan, section.start, section.end);
        if (name == "drop" || name == "drop2") {
            const std::string what = name + " sits at 0.3-0.6 between accents (10% to 90%)";
            // Using the 10% and 90% points lets a few stray blocks fall outside the band without a
            // miss.
            passed &= Check(what.c_str(), Quantile(range, 0.1) >= grooveLow &&
                                              Quantile(range, 0.9) <= grooveHigh);
        }
        if (name == "break") {
            // Share 1.0 is the loudest block clear of accents. The flash count also covers blocks
            // beside accents, which the range leaves out.
            passed &= Check("break stays under 0.2",
                            Quantile(range, 1.0) < breakHighest &&
                                FlashesBetween(flashes, section.start, section.end) == 0);
        }
    }
    passed &= Check("tail has died out by 106 s (below 0.02)",
                    MaxLevel(levels, tailSilentFrom, 1e9) < tailHighest);
    passed &= Check("never clips", levels.fullScaleSamples == 0);
    // Passes from 108 to 112 s inclusive. The cast keeps the division from dropping the fraction
    // of a second.
    passed &= Check("length 110 +- 2 s",
                    std::fabs(static_cast<double>(levels.frames) / levels.rate - 110.0) <= 2.0);
    return passed;
}

}  // namespace music
