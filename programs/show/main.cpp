// The show's entry point: the command line, start-up, the frame loop, the end.
#include <cstdio>
#include <memory>
#include <string>

#include "programs/show/command_line_answers.h"
#include "programs/show/monitor_list.h"
#include "programs/show/show_options.h"
#include "programs/show/show_place.h"
#include "programs/show/show_settings.h"
#include "engine/show.h"
#include "platform/console.h"
#include "platform/log.h"
#include "platform/stop_signals.h"

namespace {

// Starts the window library to take --monitor's choice for the window about to open. False,
// with the library shut down again, when there is no such monitor. Without a display the choice
// is left to fail with the window, for the window library's reason.
bool ChooseMonitor(int number)
{
    if (!glfw2::Init() || glfw2::ChooseMonitor(number))
        return true;
    std::fprintf(stderr, "%s\n", NoSuchMonitor(number, glfw2::Monitors()).c_str());
    glfw2::Terminate();
    return false;
}

}  // namespace

int main(int argc, char** argv)
{
    UseStartingConsole();
    ShowOptions options;
    std::string message;
    const OptionsOutcome outcome = ParseShowOptions(argc, argv, options, message);
    if (outcome != OptionsOutcome::run)
        return AnswerCommandLine(outcome, message);

    if (options.monitor != 0 && !ChooseMonitor(options.monitor))
        return badUsageExitCode;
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
        std::fputs(windowError.c_str(), stderr);
        return 1;
    }
    show->Load();
    show->Run();
    return 0;
}
