// What the show's program prints instead of running the show: the help, the version, the
// monitors and the refusal of a command line. The show and its Windows console face share it.
#pragma once

#include <string>

#include "programs/show/show_options.h"

// Prints what the outcome of ParseShowOptions asks for (message: its refusal) and returns the
// exit code; not for OptionsOutcome::run.
int AnswerCommandLine(OptionsOutcome outcome, const std::string& message);
