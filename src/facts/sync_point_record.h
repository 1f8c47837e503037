// The sync-point file's layout: a little-endian 32-bit count, then that many 68-byte records of a
// 64-byte name (NUL-terminated unless all 64 bytes are the name) and a little-endian 32-bit PCM
// offset.
#pragma once

#include <cstdint>

constexpr int syncCountSize = 4;
constexpr int syncNameSize = 64;
constexpr int syncRecordSize = syncNameSize + 4;

struct SyncPoint {
    char name[syncNameSize];
    uint32_t pcmOffset;
};
static_assert(sizeof(SyncPoint) == syncRecordSize,
              "a record lies in memory as it lies in the file");
