// The 68-byte sync-point record and the reader of the sync-point file.
#pragma once

#include <cstdint>
#include <string_view>

#include "facts/sync_point_record.h"

constexpr uint32_t syncPointCapacity = 4096;

// The name up to its first NUL, or all 64 bytes when there is none; never reaches past the record.
std::string_view NameOf(const SyncPoint& point);

// Reads the little-endian count and that many records into records (room for syncPointCapacity)
// and returns how many to register. Records the file ends before stay zero. A file that cannot
// be opened, or is not a regular file, logs one line and gives 0; a count above the capacity
// logs one line and gives the capacity.
uint32_t ReadSyncPoints(const char* path, SyncPoint* records);
