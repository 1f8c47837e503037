// What the show says about the monitors: the list --list-monitors prints, and the one line for a
// monitor number that does not exist.
#pragma once

#include <string>
#include <vector>

#include "platform/window.h"

// One line per monitor: its number for --monitor, name, current mode and place on the desktop.
std::string MonitorListing(const std::vector<glfw2::Monitor>& monitors);

// The refusal of monitor `number`, naming the monitors there are.
std::string NoSuchMonitor(int number, const std::vector<glfw2::Monitor>& monitors);
