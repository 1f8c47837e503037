// Data files are read only when they are regular files: a FIFO or a device in a data file's place
// would block the reader or never end.
#pragma once

#include <cstdio>

// Opens path (UTF-8) for binary reading when it names a regular file (symbolic links followed),
// without ever waiting on it; otherwise null. On failure *systemError, when given, is the errno
// of the open that failed (ENOENT for a file that is not there), or 0 when what stands there is
// not a regular file.
FILE* OpenRegularFile(const char* path, int* systemError = nullptr);
// True when path names something that exists but is not a regular file.
bool IsNonRegularFile(const char* path);
