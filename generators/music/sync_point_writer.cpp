// Sync-point file writer; bytes are laid out explicitly so the file is little-endian on any host.
#include "generators/music/sync_point_writer.h"

#include <array>
#include <cstdio>

#include "facts/sync_point_record.h"

namespace music {

namespace {

// Builds the whole file in memory before touching the disk, so a name that is too long is refused
// before any file at the path is opened and truncated.
constexpr size_t nameBytes = syncNameSize;

void AppendUint32(std::vector<unsigned char>& bytes, uint32_t value)
{
    for (int shift = 0; shift < 32; shift += 8)
        bytes.push_back(static_cast<unsigned char>(value >> shift));
}

}  // namespace

bool WriteSyncPoints(const std::string& path, const std::vector<SyncPoint>& points)
{
    std::vector<unsigned char> bytes;
    AppendUint32(bytes, static_cast<uint32_t>(points.size()));
    for (const SyncPoint& point : points) {
        // A name that fills the field exactly is refused too, which leaves at least one zero byte
        // after every stored name.
        if (point.name.size() >= nameBytes)
            return false;
        std::array<unsigned char, nameBytes> name{};
        std::copy(point.name.begin(), point.name.end(), name.begin());
        bytes.insert(bytes.end(), name.begin(), name.end());
        AppendUint32(bytes, point.pcmOffset);
    }
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr)
        return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // The close comes first so that it also runs after a short write; its result counts because
    // buffered bytes may fail only then.
    return std::fclose(file) == 0 && written;
}

}  // namespace music
