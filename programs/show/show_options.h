// The show's command line: how the picture reaches the screen and on which monitor, whether it
// loops, or a text to print.
#pragma once

#include <string>

// Where the show draws: full screen switched to 800x600 (the default), an 800x600 window on the
// desktop, or full screen at the desktop's own mode.
enum class ScreenChoice { fullScreen800x600, window, desktop };

struct ShowOptions {
    ScreenChoice screen = ScreenChoice::fullScreen800x600;
    bool loop = false;
    // 1 for the primary monitor, then in the window library's order; 0 when none was chosen.
    int monitor = 0;
};

enum class OptionsOutcome { run, help, version, listMonitors, badUsage };

// Exit code for a command line the show cannot take.
constexpr int badUsageExitCode = 2;

// Reads argv[1..argc-1] as GNU long options (getopt_long), each named in full; "--" ends them.
// On badUsage, message is one line naming the argument the show cannot take.
OptionsOutcome ParseShowOptions(int argc, const char* const* argv, ShowOptions& options,
                                std::string& message);

std::string ShowUsageLine();
// What --help prints: options, keys, exit codes and where the log goes.
std::string ShowHelp();
// What --version prints, for the given version number.
std::string ShowVersion(const std::string& version);
