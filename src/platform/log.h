// The show's log, "demo.log" where the show places it, and the fatal exit.
#pragma once

#include <string>

// Sends the log to "demo.log" in directory from now on, or in the working directory when
// directory is empty. Until a program places its log, nothing is logged and RemoveLog does
// nothing: only the show keeps a log, so the other programs leave a "demo.log" alone.
void PlaceLogIn(const std::string& directory);
// Keeps no log from now on, for want of a place for it; the warning gives the reason.
void PlaceLogNowhere(const std::string& reason);
// Removes the log file, so a run's log starts afresh: a regular file or a symbolic link (never
// what it points to); anything else of that name (a directory, a FIFO) is left alone.
void RemoveLog();

// Appends one printf-style message; the file is opened and closed around every message, so
// each one is on disk before the call returns. At most 1023 characters reach the file, which is
// only ever a regular file, never reached through a link. When the log cannot be written, one
// warning on stderr names the full path and says why, the first time only.
void LogMessage(const char* format, ...) __attribute__((format(printf, 1, 2)));

// Closes the window library (giving the desktop its video mode back), logs the message (format
// with at most one %s, or none when argument is null), then the C library's text for
// systemError, the errno of the system call that failed ("none" for 0), then detail when given
// (a whole line saying more), and ends the process at once with code 1. The message and the
// detail also go to stderr.
[[noreturn]] void FatalError(const char* format, const char* argument, int systemError = 0,
                             const char* detail = nullptr);
