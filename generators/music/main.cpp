// Renders the soundtrack, writes it with its sync points, then measures the written file as the
// show will.
#include <cstdio>
#include <filesystem>
#include <vector>

#include "facts/data_files.h"
#include "generators/music/arrangement.h"
#include "generators/music/level_meter.h"
#include "generators/music/level_plan.h"
#include "generators/music/level_report.h"
#include "generators/music/master.h"
#include "generators/music/mixdown.h"
#include "generators/music/ogg_writer.h"
#include "generators/music/song_plan.h"
#include "generators/music/sync_point_writer.h"
#include "generators/music/timing.h"

namespace {

const char* const musicPath = dataFiles::music;
const char* const syncPointPath = dataFiles::syncPoints;
constexpr float encoderQuality = 0.45f;
// Upper limit on encodes. The last pass never retrims, so the plan changes at most three times.
constexpr int masteringPasses = 4;

// Gives each section's name with its first frame, in song order. Positions are frame counts, not
// seconds.
std::vector<music::SyncPoint> SectionSyncPoints()
{
    std::vector<music::SyncPoint> points;
    for (const music::Section& section : music::SongSections()) {
        points.push_back({section.name, static_cast<uint32_t>(music::FrameAt(section.start))});
    }
    // Sections contribute only their starts, so the end of the song needs a point of its own.
    points.push_back({"finish", static_cast<uint32_t>(music::FrameAt(music::songSeconds))});
    return points;
}

// Masters, encodes and decodes again until every accent reads inside its band, or the passes run
// out.
bool WriteMasteredTrack(const music::StereoBuffer& mix, music::LevelPlan& plan,
                        music::DecodedLevels& levels)
{
    for (int pass = 1; pass <= masteringPasses; ++pass) {
        // Each pass masters the untouched mix again, so gains from earlier passes do not pile up.
        if (!music::WriteOggVorbis(musicPath, music::Master(mix, plan), encoderQuality)) {
            std::fprintf(stderr, "cannot write %s\n", musicPath);
            return false;
        }
        // Measures the decoded file, not the master in memory, because lossy encoding shifts the
        // peaks.
        if (!music::MeasureLevels(musicPath, levels)) {
            std::fprintf(stderr, "cannot decode %s\n", musicPath);
            return false;
        }
        // No trimming after the last encode: it would change the plan with no new file to match,
        // and main hands that plan to ReportLevels.
        const int trimmed = pass < masteringPasses ? music::TrimAccentsToDecoded(plan, levels) : 0;
        std::printf("mastering pass %d: %d of %zu accents retrimmed\n", pass, trimmed,
                    plan.accents.size());
        if (trimmed == 0)
            break;
    }
    // Also reached when the passes run out with accents still outside their band; ReportLevels
    // gives the verdict.
    return true;
}

}  // namespace

int main()
{
    // Comes before any writing because fopen does not create directories. An existing directory is
    // fine; a failure throws.
    std::filesystem::create_directories("./data");
    // Not const, since MixStems filters and ducks the stems in place. It leaves accentTimes alone,
    // so the plan can read them afterwards.
    music::Stems stems = music::ArrangeSong();
    const music::StereoBuffer mix = music::MixStems(stems);
    music::DecodedLevels levels;
    music::LevelPlan plan = music::ShowLevelPlan(stems.accentTimes);
    if (!WriteMasteredTrack(mix, plan, levels))
        return 1;

    const std::vector<music::SyncPoint> points = SectionSyncPoints();
    if (!music::WriteSyncPoints(syncPointPath, points)) {
        std::fprintf(stderr, "cannot write %s\n", syncPointPath);
        return 1;
    }
    const uintmax_t musicBytes = std::filesystem::file_size(musicPath);
    std::printf("wrote %s (%ju bytes) and %s:\n", musicPath, musicBytes, syncPointPath);
    for (const music::SyncPoint& point : points) {
        std::printf("  %-8s %9u frames  %7.3f s\n", point.name.c_str(), point.pcmOffset,
                    static_cast<double>(point.pcmOffset) / music::sampleRate);
    }
    // Exit code 0 means all checks passed, 1 that a file step failed, and 2 that the files were
    // written but a shape check missed.
    return music::ReportLevels(levels, plan) ? 0 : 2;
}
