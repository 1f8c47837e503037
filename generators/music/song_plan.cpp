// The section plan: a quiet intro with hits at 1 s and 5 s, two drops around a break, an outro from
// 95 s.
#include "generators/music/song_plan.h"

namespace music {

const std::vector<Section>& SongSections()
{
    static const std::vector<Section> sections = {
        {"intro", 0.0, 5.0},    {"build", 5.0, 10.0},   {"drop", 10.0, 42.0},
        {"break", 42.0, 58.0},  {"build2", 58.0, 63.0}, {"drop2", 63.0, 95.0},
        {"outro", 95.0, 110.0},
    };
    return sections;
}

}  // namespace music
