// Small file helpers for the timeline tests: sync-point files built from records, whole-file reads.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "timeline/sync_point.h"

inline SyncPoint MakeSyncPoint(const char* name, uint32_t pcmOffset)
{
    SyncPoint point = {};
    // Names of 64 characters keep no NUL, as a file may give them.
    std::memcpy(point.name, name, std::min(std::strlen(name), sizeof point.name));
    point.pcmOffset = pcmOffset;
    return point;
}

// The stated count, then the records as they lie in memory (little-endian, like the file).
inline std::string SyncFileBytes(uint32_t count, const std::vector<SyncPoint>& records)
{
    std::string bytes;
    for (int shift = 0; shift < 32; shift += 8)
        bytes.push_back(static_cast<char>(count >> shift & 0xFF));
    for (const SyncPoint& point : records)
        bytes.append(reinterpret_cast<const char*>(&point), sizeof point);
    return bytes;
}

inline void WriteFile(const std::string& path, const std::string& bytes)
{
    std::ofstream(path, std::ios::binary) << bytes;
}

inline std::string ReadFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}
