// The answers that need no show: texts, and the monitor list, for which only the display is
// started.
#include "programs/show/command_line_answers.h"

#include <cstdio>

#include "programs/show/monitor_list.h"
#include "cli/printed_output.h"
#include "platform/window.h"

namespace {

// For what is printed before the exit: 1 when it did not reach standard output.
int PrintedExitCode()
{
    return StandardOutputWritten("zizidi") ? 0 : 1;
}

int PrintMonitors()
{
    if (!glfw2::Init()) {
        std::fprintf(stderr, "zizidi: cannot list the monitors: GLFW: %s\n", glfw2::LastError());
        return 1;
    }
    std::fputs(MonitorListing(glfw2::Monitors()).c_str(), stdout);
    glfw2::Terminate();
    return PrintedExitCode();
}

}  // namespace

int AnswerCommandLine(OptionsOutcome outcome, const std::string& message)
{
    switch (outcome) {
    case OptionsOutcome::help:
        std::fputs(ShowHelp().c_str(), stdout);
        return PrintedExitCode();
    case OptionsOutcome::version:
        std::fputs(ShowVersion(ZIZIDI_VERSION).c_str(), stdout);
        return PrintedExitCode();
    case OptionsOutcome::listMonitors:
        return PrintMonitors();
    case OptionsOutcome::badUsage:
    case OptionsOutcome::run:
        break;
    }
    std::fprintf(stderr, "%s\n%s\n", message.c_str(), ShowUsageLine().c_str());
    return badUsageExitCode;
}
