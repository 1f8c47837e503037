// The show's entry point: the command line, start-up, the frame loop, the end.
#include <cstdio>
#include <memory>
#include <string>

#include "app/show.h"
#include "app/show_options.h"
#include "app/show_place.h"
#include "platform/console.h"
#include "platform/log.h"
#include "platform/stop_signals.h"

// Help, version and bad usage end here on the parser's outcome alone, before a log or window is
// touched. A run settles its place before it removes the old log, since the place decides which
// directory the log is in. Show then opens its window, loads and runs, in that order, and a window
// that fails to open ends the process with 1.
int main(int argc, char** argv)
{
    UseStartingConsole();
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

    CatchStopSignals();
    SettleShowPlace();
    RemoveLog();
    const ShowSettings settings = ShowSettingsFor(options);
    // Its sync-point table is large for the stack.
    const auto show = std::make_unique<Show>(settings);
    if (!show->OpenWindow()) {
        const std::string windowError =
            WindowErrorFor(settings.windowMode) + "GLFW: " + glfw2::LastError() + "\n";
        LogMessage("%s", windowError.c_str());
        // The same text goes to stderr as well as the log, so a viewer in a terminal sees it.
        std::fputs(windowError.c_str(), stderr);
        return 1;
    }
    show->Load();
    show->Run();
    return 0;
}
