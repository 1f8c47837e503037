// Level shares per section, the hits at 1 s and 5 s, the fade, and a pass/miss line per shape
// check.
#include "tools/music/level_report.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "tools/music/song_plan.h"

namespace music {

namespace {

// Prints a loudness report on a decoded track and returns whether it passed every shape check.
// Block levels are sorted into bands by fixed thresholds, per song section, then pooled over the
// main-groove sections and over the whole track. The shares and the levels around chosen moments
// are printed for reading only. The verdict comes from the checks at the end, which use the pooled
// main shares, single blocks, peaks over a time range and the decoder's own totals.
constexpr float quietLevel = 0.3f;
constexpr float flashLevel = 0.9f;
constexpr float stillLevel = 1.0f;

// Quiet, groove and flash split the blocks without overlap, so they add up to blocks; still is a
// subset of flash. A level of 0.95 counts as flash alone, 1.05 as flash and still.
struct Shares {
    size_t blocks = 0;
    size_t quiet = 0;   // below 0.3
    size_t groove = 0;  // 0.3 .. 0.9
    size_t flash = 0;   // above 0.9, including those above 1.0
    size_t still = 0;   // above 1.0

    void Count(float level)
    {
        ++blocks;
        if (level < quietLevel) {
            ++quiet;
        } else if (level <= flashLevel) {
            // Exactly 0.9 lands here, which agrees with IsFlash, where a flash must be above 0.9.
            ++groove;
        } else {
            ++flash;
        }
        if (level > stillLevel)
            ++still;
    }

    double Percent(size_t part) const
    {
        // With no blocks counted the share is 0 rather than a division by zero, so a minimum-share
        // check then misses and a maximum-share check passes.
        return blocks == 0 ? 0.0 : 100.0 * static_cast<double>(part) / blocks;
    }
};

void PrintShares(const char* label, const Shares& shares)
{
    std::printf("  %-8s %5zu blocks  <0.3 %5.1f%%  0.3-0.9 %5.1f%%  >0.9 %5.1f%%  >1.0 %4.1f%%\n",
                label, shares.blocks, shares.Percent(shares.quiet), shares.Percent(shares.groove),
                shares.Percent(shares.flash), shares.Percent(shares.still));
}

bool Check(const char* what, bool passed)
{
    std::printf("  [%s] %s\n", passed ? " ok " : "MISS", what);
    return passed;
}

// Rounds down to the block that contains the moment: at 44100 Hz, 1 s is frame 44100, and 44100 /
// 1024 gives block 43, which starts at about 0.998 s.
size_t BlockAt(double seconds, long rate)
{
    return static_cast<size_t>(seconds * static_cast<double>(rate)) / levelBlockFrames;
}

// Starts with the block containing from, even if that block began earlier, and stops at the first
// one starting at or after to. A block across a boundary therefore counts in both neighbouring
// ranges. A range past the end of the track gives 0.
float MaxLevel(const DecodedLevels& levels, double from, double to)
{
    float highest = 0.0f;
    for (size_t b = BlockAt(from, levels.rate); b < levels.blockLevels.size(); ++b) {
        if (BlockStartSeconds(b, levels.rate) >= to)
            break;
        highest = std::max(highest, levels.blockLevels[b]);
    }
    return highest;
}

// The show flashes above 0.9 but draws a level above 1.0 as nearly silent.
bool IsFlash(float level)
{
    return level > flashLevel && level <= stillLevel;
}

void PrintAround(const DecodedLevels& levels, double seconds)
{
    const size_t centre = BlockAt(seconds, levels.rate);
    std::printf("  around %.0f s:", seconds);
    // The index is unsigned, so centre - 3 would wrap to a huge value near the start of the track;
    // the loop begins at 0 there.
    for (size_t b = centre >= 3 ? centre - 3 : 0; b <= centre + 3 && b < levels.blockLevels.size();
         ++b) {
        std::printf(" %.3f@%.3f", levels.blockLevels[b], BlockStartSeconds(b, levels.rate));
    }
    std::printf("\n");
}

}  // namespace

bool ReportLevels(const DecodedLevels& levels)
{
    std::printf("decoded: %ld Hz, %d channels, %lld frames (%.3f s), %zu level blocks\n",
                levels.rate, levels.channels, static_cast<long long>(levels.frames),
                static_cast<double>(levels.frames) / levels.rate, levels.blockLevels.size());
    std::printf("DC offset: left %+.6f, right %+.6f; samples at full scale: %lld\n",
                levels.meanLeft, levels.meanRight, static_cast<long long>(levels.fullScaleSamples));

    std::printf("level shares (combined level of 1024-frame blocks):\n");
    Shares mainSections, overall;
    for (const Section& section : SongSections()) {
        Shares shares;
        for (size_t b = 0; b < levels.blockLevels.size(); ++b) {
            const double start = BlockStartSeconds(b, levels.rate);
            // A block belongs to the section in which it starts. The end is exclusive, so a block
            // starting exactly where two sections meet is counted once.
            if (start < section.start || start >= section.end)
                continue;
            shares.Count(levels.blockLevels[b]);
            // Pooling blocks lets a long section weigh more than a short one, unlike averaging the
            // sections' percentages.
            if (section.mainGroove)
                mainSections.Count(levels.blockLevels[b]);
        }
        PrintShares(section.name, shares);
    }
    // Counted from the blocks directly, so those outside every section are included.
    for (float level : levels.blockLevels)
        overall.Count(level);
    PrintShares("main", mainSections);
    PrintShares("overall", overall);

    PrintAround(levels, 1.0);
    PrintAround(levels, 5.0);
    PrintAround(levels, 10.0);
    std::printf("  peak level per second after 100 s:");
    for (int second = 100; second < 110; ++second)
        std::printf(" %.2f", MaxLevel(levels, second, second + 1));
    std::printf("\n");

    std::printf("shape checks:\n");
    bool passed = true;
    // Ending one block before 1 s keeps out the block that holds the hit. At 44100 Hz the limit is
    // about 0.977 s: block 42, starting at 0.975 s, is the last one measured.
    passed &= Check("first second near silent (below 0.1)",
                    MaxLevel(levels, 0.0, 1.0 - 1024.0 / levels.rate) < 0.1f);
    // The non-short-circuit &= runs each check even after a miss, so the report lists them all.
    passed &= Check("hit at 1 s between 0.9 and 1.0",
                    IsFlash(levels.blockLevels.at(BlockAt(1.0, levels.rate))));
    passed &= Check("hit at 5 s between 0.9 and 1.0",
                    IsFlash(levels.blockLevels.at(BlockAt(5.0, levels.rate))));
    passed &= Check("main sections mostly 0.3-0.9 (over 70%)",
                    mainSections.Percent(mainSections.groove) > 70.0);
    passed &= Check("main sections have accents above 0.9", mainSections.flash > 0);
    passed &=
        Check("main sections above 1.0 under 3%", mainSections.Percent(mainSections.still) < 3.0);
    passed &= Check("never clips", levels.fullScaleSamples == 0);
    passed &=
        Check("fades out: quiet after 108 s (below 0.05)", MaxLevel(levels, 108.0, 111.0) < 0.05f);
    passed &= Check("length 110 +- 2 s",
                    std::fabs(static_cast<double>(levels.frames) / levels.rate - 110.0) <= 2.0);
    return passed;
}

}  // namespace music
