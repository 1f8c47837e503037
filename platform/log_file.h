// The log file itself, written and removed the platform's way.
#pragma once

#include <string>

// Appends text to the file at path (UTF-8), creating it; empty when it was written, otherwise why
// not, in a few words ("Permission denied").
std::string AppendToLogFile(const std::string& path, const std::string& text);
// Removes the file at path when it is a regular file, so a run's log starts afresh; anything else
// of that name (a directory, say) is left alone.
void RemoveLogFile(const std::string& path);
