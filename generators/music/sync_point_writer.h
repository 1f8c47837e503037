// Writes the sync-point file: a little-endian count, then 68-byte records of a 64-byte name and a
// PCM offset.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace music {

struct SyncPoint {
    std::string name;  // at most 63 characters
    uint32_t pcmOffset;
};

// Returns false when a name is too long or the file cannot be written.
bool WriteSyncPoints(const std::string& path, const std::vector<SyncPoint>& points);

}  // namespace music
