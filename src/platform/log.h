// The show's log, "demo.log" where the show places it, and the fatal exit.
#pragma once

#include <cstdio>
#include <string>

// Lets the compiler check a printf-style call against its values. MinGW's printf is its own ISO
// one here (libstdc++ asks for it), which reads %zu and %lld as GNU's does: its headers name it.
#ifdef __MINGW_PRINTF_FORMAT
#define ZIZIDI_PRINTF_FORMAT(formatIndex, firstValue) \
    __attribute__((format(__MINGW_PRINTF_FORMAT, formatIndex, firstValue)))
#else
#define ZIZIDI_PRINTF_FORMAT(formatIndex, firstValue) \
    __attribute__((format(printf, formatIndex, firstValue)))
#endif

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
void LogMessage(const char* format, ...) ZIZIDI_PRINTF_FORMAT(1, 2);

// What a fatal error tells beyond its message.
struct FatalCause {
    // The errno of the system call that failed; 0 when none did.
    int systemError = 0;
    // A whole line saying more, or null.
    const char* detail = nullptr;
};

// Closes the window library (giving the desktop its video mode back), logs the printf-style
// message (the show's have at most one %s), then the C library's text for the cause's
// systemError ("none" for 0), then its detail when given, and ends the process at once with
// code 1. The message and the detail also go to stderr.
[[noreturn]] void FatalError(const FatalCause& cause, const char* format, ...)
    ZIZIDI_PRINTF_FORMAT(2, 3);
// The same with no cause to tell: the system's text is "none".
[[noreturn]] void FatalError(const char* format, ...) ZIZIDI_PRINTF_FORMAT(1, 2);
