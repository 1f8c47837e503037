// Monitors as text: numbered from 1, the primary first, as --monitor counts them.
#include "programs/show/monitor_list.h"

namespace {

// Builds the monitor texts from a vector the caller has already fetched, keeping its order. A
// position i is printed as i + 1, so the primary must come first in the vector for the printed
// numbers to match what --monitor takes. The listing ends each line itself, while the refusal has
// no line end and leaves that to whoever prints it.
std::string Numbered(size_t index, const glfw2::Monitor& monitor)
{
    return std::to_string(index + 1) + " (" + monitor.name + ")";
}

}  // namespace

std::string MonitorListing(const std::vector<glfw2::Monitor>& monitors)
{
    std::string listing;
    for (size_t i = 0; i < monitors.size(); ++i) {
        const glfw2::Monitor& monitor = monitors[i];
        listing += std::to_string(i + 1) + ": " + monitor.name + ", " +
                   std::to_string(monitor.width) + "x" + std::to_string(monitor.height);
        // A rate of zero or less drops the "at ... Hz" part instead of printing it.
        if (monitor.refreshRate > 0)
            listing += " at " + std::to_string(monitor.refreshRate) + " Hz";
        listing += ", at " + std::to_string(monitor.x) + "," + std::to_string(monitor.y);
        if (i == 0)
            listing += ", primary";
        listing += "\n";
    }
    return listing;
}

std::string NoSuchMonitor(int number, const std::vector<glfw2::Monitor>& monitors)
{
    std::string line = "zizidi: there is no monitor " + std::to_string(number) + "; ";
    if (monitors.empty())
        return line + "no monitor was found";
    if (monitors.size() == 1)
        return line + "the only one is " + Numbered(0, monitors[0]);
    line += "the monitors are ";
    for (size_t i = 0; i < monitors.size(); ++i) {
        // Three monitors A, B and C read "1 (A), 2 (B) and 3 (C)".
        if (i > 0)
            line += i + 1 == monitors.size() ? " and " : ", ";
        line += Numbered(i, monitors[i]);
    }
    return line;
}
