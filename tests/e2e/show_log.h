// What the show's "demo.log" holds after a normal start-up.
#pragma once

#include <string>

constexpr const char* playbackLine = "FMOD: Unpausing...\n";

// Every picture's loading lines, in the order the show loads them.
std::string LoadingLines();
// The whole log of a normal start-up with the dummy sound driver, without any open waits.
std::string NormalLog();
// The log with the open-wait lines taken out: how many there are depends on the machine's speed.
std::string WithoutWaitLines(std::string log);
