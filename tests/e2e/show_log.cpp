// The expected log lines of a normal start-up.
#include "tests/e2e/show_log.h"

std::string LoadingLines()
{
    auto line = [](const std::string& path) {
        return "ESDevILTexture: Loading->" + path + "\r\n";
    };
    std::string lines = line("./data/loading.bmp") + line("./data/gris.bmp") +
                        line("./data/gris.bmp") + line("./data/zizidi.bmp");
    for (int number = 1; number <= 16; ++number) {
        std::string caption = "./data/text" + std::to_string(number) + ".bmp";
        lines += line(caption) + line(caption);
    }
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
