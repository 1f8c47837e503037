// The song's sections with their start and end in seconds; the sync points and the level report
// follow them.
#pragma once

#include <vector>

namespace music {

struct Section {
    const char* name;
    double start;
    double end;
};

const std::vector<Section>& SongSections();

}  // namespace music
