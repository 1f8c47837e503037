// Feeds arbitrary bytes to the sync-point reader as a file and checks what it hands on.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

#include "timeline/sync_point.h"

namespace {

SyncPoint records[syncPointCapacity];

const std::string& InputPath()
{
    static const std::string path = "/tmp/zizidi-sync-fuzz-" + std::to_string(getpid()) + ".ess";
    return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FILE* file = std::fopen(InputPath().c_str(), "wb");
    if (!file)
        return 0;
    std::fwrite(data, 1, size, file);
    std::fclose(file);

    uint32_t count = ReadSyncPoints(InputPath().c_str(), records);
    if (count > syncPointCapacity)
        std::abort();
    for (uint32_t i = 0; i < count; ++i) {
        if (NameOf(records[i]).size() > syncNameSize)
            std::abort();
    }
    return 0;
}
