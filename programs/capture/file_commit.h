// Files written whole or not at all: written under a temporary name beside their place, and
// renamed into it only once every byte is on its way to the disk.
#pragma once

#include <cstdio>
#include <functional>
#include <string>

// Opens path + ".part", lets write fill it, and renames it to path when write returned true and
// every write, the flush and the close succeeded. Otherwise the part is deleted and error names
// the file and says why (the system's text, such as "No space left on device").
bool WriteWholeFile(const std::string& path, const std::function<bool(FILE*)>& write,
                    std::string& error);
