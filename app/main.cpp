// The show's entry point: the command line, start-up, the frame loop, the end.
#include <cstdio>
#include <string>

#include "app/show.h"
#include "app/show_options.h"
#include "app/show_place.h"
#include "platform/log.h"

int main(int argc, char** argv)
{
    ShowOptions options;
    std::string message;
    switch (ParseShowOptions(argc, argv, options, message)) {
    case OptionsOutcome::help:
        std::fputs(ShowHelp().c_str(), stdout);
        return 0;
    case OptionsOutcome::version:
        std::fputs(ShowVersion(ZIZIDI_VERSION).c_str(), stdout);
        return 0;
    case OptionsOutcome::badUsage:
        std::fprintf(stderr, "%s\n%s\n", message.c_str(), ShowUsageLine().c_str());
        return badUsageExitCode;
    case OptionsOutcome::run:
        break;
    }

    SettleShowPlace();
    if (!OpenShowWindow(ShowSettings{})) {
        constexpr const char* windowError = "Error: cannot open the 800x600 full-screen window\n";
        LogMessage("%s", windowError);
        std::fputs(windowError, stderr);
        return 1;
    }
    LoadShow();
    RunShow();
    return 0;
}
