// Where the show reads its data and writes its log: the working directory when it holds "data",
// otherwise the installed data beside the program, with the log in the user's state directory.
#pragma once

#include <string>

// The directory holding the installed "data": dataFromProgram taken from the executable's own
// directory, made plain ("/usr/bin/zizidi" and "../share/zizidi" give "/usr/share/zizidi").
std::string InstalledDataRoot(const std::string& executablePath, const std::string& dataFromProgram);

// "$XDG_STATE_HOME/zizidi", or "$HOME/.local/state/zizidi" when that variable is unset, empty or
// relative; empty when neither gives an absolute directory. Null stands for an unset variable.
std::string StateDirectory(const char* xdgStateHome, const char* home);

// Starts the show's log, in the working directory unless said below. Keeps the working directory
// when it has "data". Otherwise, when the installed data is there,
// changes into its directory (the show reads "./data/...") and sends "demo.log" to the state
// directory, creating it. With neither, nothing changes and the show reports the missing data.
void SettleShowPlace();
