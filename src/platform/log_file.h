// The log file itself, written and removed the platform's way.
#pragma once

#include <string>

// Appends text to the regular file at path (UTF-8), creating it; empty when it was written,
// otherwise why not, in a few words ("Permission denied"). A link or anything but a regular file
// in its place is neither followed nor written, and opening never waits on a FIFO.
std::string AppendToLogFile(const std::string& path, const std::string& text);
// Removes the file at path when it is a regular file or a link (the link itself, never what it
// points to), so a run's log starts afresh; anything else of that name (a directory, a FIFO, a
// device) is left alone.
void RemoveLogFile(const std::string& path);
