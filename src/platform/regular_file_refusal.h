// How every platform's OpenRegularFile says no.
#pragma once

#include <cstdio>

// Null, with error (the errno of what failed, or 0 for something that is not a regular file) in
// *systemError when the caller asked for it.
inline FILE* RefuseToOpen(int* systemError, int error)
{
    if (systemError)
        *systemError = error;
    return nullptr;
}
