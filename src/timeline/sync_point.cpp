// Reads the sync-point file: a count, then the records as one read.
#include "timeline/sync_point.h"

#include <cstdio>
#include <cstring>

#include "platform/log.h"
#include "platform/regular_file.h"

static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__,
              "records are read as the file lays them out, little-endian");

namespace {

// Reads size bytes, or as many as the file still holds; the rest of bytes is set to zero.
void ReadWhatTheFileHolds(void* bytes, size_t size, FILE* file)
{
    const size_t read = std::fread(bytes, 1, size, file);
    std::memset(static_cast<unsigned char*>(bytes) + read, 0, size - read);
}

}  // namespace

std::string_view NameOf(const SyncPoint& point)
{
    const void* end = std::memchr(point.name, '\0', syncNameSize);
    size_t length = end ? static_cast<size_t>(static_cast<const char*>(end) - point.name)
                        : syncNameSize;
    return std::string_view(point.name, length);
}

uint32_t ReadSyncPoints(const char* path, SyncPoint* records)
{
    FILE* file = OpenRegularFile(path);
    if (!file) {
        LogMessage("Sync points: cannot open %s\n", path);
        return 0;
    }

    // A file shorter than the count leaves the missing bytes zero, as it does for records.
    unsigned char countBytes[syncCountSize];
    ReadWhatTheFileHolds(countBytes, sizeof countBytes, file);
    uint32_t count = countBytes[0] | countBytes[1] << 8 | countBytes[2] << 16 |
                     static_cast<uint32_t>(countBytes[3]) << 24;
    if (count > syncPointCapacity) {
        LogMessage("Sync points: %s states %u records, reading the first %u\n", path, count,
                   syncPointCapacity);
        count = syncPointCapacity;
    }

    // Read as bytes so that a record cut off by the end of the file keeps what the file gave.
    ReadWhatTheFileHolds(records, count * sizeof(SyncPoint), file);
    std::fclose(file);
    return count;
}
