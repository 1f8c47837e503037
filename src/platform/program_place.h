// Where the program lives and where its log may go, as each system has it.
#pragma once

#include <string>

// The running executable's full path (UTF-8), or "" when it cannot be found.
std::string OwnExecutablePath();

// The user's own directory for the show's log, for runs whose working directory does not take
// it: "$XDG_STATE_HOME/zizidi" or "~/.local/state/zizidi" on Linux (the home from the user
// database when HOME is unset), "%LOCALAPPDATA%\zizidi" on Windows; "" when there is none.
std::string UserLogDirectory();

// Whether the log stays in a working directory that holds the data. Linux keeps it there as the
// show always has (a read-only directory costs the log, with a warning); Windows, where programs
// often sit in folders their users cannot write, keeps it only when the directory can be written.
bool WorkingDirectoryKeepsLog();

// For the help text: where the data is looked for and where the log goes; whole lines.
const char* PlacesHelp();
