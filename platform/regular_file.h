// Data files are read only when they are regular files: a FIFO or a device in a data file's place
// would block the reader or never end.
#pragma once

#include <cstdio>

// Opens path for binary reading when it names a regular file (symbolic links followed), without
// ever waiting on it; otherwise null.
FILE* OpenRegularFile(const char* path);
// True when path names something that exists but is not a regular file.
bool IsNonRegularFile(const char* path);
