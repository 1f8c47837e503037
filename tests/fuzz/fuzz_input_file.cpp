// One input file per fuzzer process, rewritten for every input.
#include "tests/fuzz/fuzz_input_file.h"

#include <cstdio>
#include <unistd.h>

std::string WriteFuzzInputFile(const char* name, const char* extension, const uint8_t* data,
                               size_t size)
{
    // The process id in the name keeps fuzzers running side by side from overwriting each other's
    // input.
    const std::string path =
        std::string("/tmp/zizidi-") + name + "-fuzz-" + std::to_string(getpid()) + extension;
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return {};
    const bool written = std::fwrite(data, 1, size, file) == size;
    // Buffered bytes may reach the disk only here, so a failed close counts as a failed write.
    const bool closed = std::fclose(file) == 0;
    return written && closed ? path : std::string();
}
