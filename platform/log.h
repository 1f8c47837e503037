// The show's log, "demo.log" in the working directory unless placed elsewhere, and the fatal exit.
#pragma once

#include <string>

// Sends the log to "demo.log" in directory from now on.
void PlaceLogIn(const std::string& directory);
// Removes the log file, so a run's log starts afresh.
void RemoveLog();

// Appends one printf-style message; the file is opened and closed around every message, so
// each one is on disk before the call returns. At most 1023 characters reach the file.
void LogMessage(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Logs the message (format with at most one %s, or none when argument is null), then the C
// library's text for errno as it stood on entry, and ends the process at once with code 1.
[[noreturn]] void FatalError(const char* format, const char* argument);
