// The XDG rule for a program's state directory on Linux and other free systems.
#pragma once

#include <string>

// "$XDG_STATE_HOME/zizidi", or "$HOME/.local/state/zizidi" when that variable is unset, empty or
// relative; empty when neither gives an absolute directory. Null stands for an unset variable.
std::string StateDirectory(const char* xdgStateHome, const char* home);
