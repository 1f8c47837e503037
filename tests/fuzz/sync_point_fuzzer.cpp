// Feeds arbitrary bytes to the sync-point reader as a file and checks what it hands on.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "tests/fuzz/fuzz_input_file.h"
#include "timeline/sync_point.h"

namespace {

SyncPoint records[syncPointCapacity];

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string path = WriteFuzzInputFile("sync", ".ess", data, size);
    if (path.empty())
        return 0;

    uint32_t count = ReadSyncPoints(path.c_str(), records);
    if (count > syncPointCapacity)
        std::abort();
    for (uint32_t i = 0; i < count; ++i) {
        if (NameOf(records[i]).size() > syncNameSize)
            std::abort();
    }
    return 0;
}
