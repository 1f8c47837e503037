// The song's sections with their start and end in seconds; the sync points and the level report
// follow them.
#pragma once

#include <vector>

namespace music {

struct Section {
    const char* name;
    double start;
    double end;
    bool mainGroove;  // a full-band section whose level drives the show's steady colours
};

const std::vector<Section>& SongSections();

}  // namespace music
