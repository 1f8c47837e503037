// Reads the peak resident set size from the kernel's resource accounting.
#include "programs/bench/peak_memory.h"

#include <sys/resource.h>

double PeakResidentMebibytes()
{
    rusage usage{};
    if (getrusage(RUSAGE_SELF, &usage) != 0)
        return -1.0;
    // Linux counts ru_maxrss in kibibytes.
    return usage.ru_maxrss / 1024.0;
}
