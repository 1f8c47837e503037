// The expected log lines of a normal start-up.
#include "tests/e2e/show_log.h"

#include "tests/support/pictures_in_loading_order.h"

// Joins the driver line, the picture lines and the playback line into the expected log, and strips
// wait lines from a given one.
std::string LoadingLines()
{
    std::string lines;
    // These lines end in \r\n, the driver and playback lines in \n alone; tests compare them
    // exactly.
    for (const std::string& path : PicturesInLoadingOrder())
        lines += "ESDevILTexture: Loading->" + path + "\r\n";
    return lines;
}

std::string NormalLog()
{
    return "FMOD: Using dummy\n" + LoadingLines() + playbackLine;
}

std::string WithoutWaitLines(std::string log)
{
    const std::string waitLine = "FMOD: Stream is openning... waiting 80ms\n";
    for (size_t at; (at = log.find(waitLine)) != std::string::npos;)
        log.erase(at, waitLine.size());
    return log;
}
