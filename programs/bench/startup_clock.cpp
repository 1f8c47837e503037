// Reads the process's start time from /proc and compares it with the clock since boot.
#include "programs/bench/startup_clock.h"

#include <time.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>

double SecondsSinceLaunch()
{
    std::ifstream statFile("/proc/self/stat");
    std::string line;
    if (!std::getline(statFile, line))
        return -1.0;
    // The command name in parentheses may hold spaces; after it come plain numbers, and the start
    // time in clock ticks since boot is the 20th of them (field 22 of the whole line).
    const std::size_t nameEnd = line.rfind(')');
    if (nameEnd == std::string::npos)
        return -1.0;
    std::istringstream fields(line.substr(nameEnd + 1));
    std::string skipped;
    int fieldsBeforeStartTime = 19;
    while (fieldsBeforeStartTime > 0 && fields >> skipped)
        --fieldsBeforeStartTime;
    unsigned long long startTicks = 0;
    if (fieldsBeforeStartTime > 0 || !(fields >> startTicks))
        return -1.0;
    timespec sinceBoot{};
    clock_gettime(CLOCK_BOOTTIME, &sinceBoot);
    const double now = double(sinceBoot.tv_sec) + 1e-9 * double(sinceBoot.tv_nsec);
    return now - double(startTicks) / double(sysconf(_SC_CLK_TCK));
}
