// The fuzzer's input as a file, for code that reads from a path.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Writes the input over the process's own file "/tmp/zizidi-<name>-fuzz-<pid><extension>" and
// returns its path; empty when the whole input could not be written, so that no run reads a
// file cut short.
std::string WriteFuzzInputFile(const char* name, const char* extension, const uint8_t* data,
                               size_t size);
