// The final flush of standard output, checked along with every write before it.
#include "cli/printed_output.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

bool StandardOutputWritten(const char* program)
{
    // A failed write leaves its bytes in the buffer, so the flush fails again and says why.
    errno = 0;
    const bool flushed = std::fflush(stdout) == 0;
    if (flushed && !std::ferror(stdout))
        return true;
    const int reason = errno;
    std::fprintf(stderr, "%s: cannot write to standard output%s%s\n", program,
                 reason != 0 ? ": " : "", reason != 0 ? std::strerror(reason) : "");
    return false;
}
