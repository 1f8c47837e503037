// The show's log file and its fatal exit.
#include "platform/log.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "platform/log_file.h"
#include "platform/window.h"

namespace {

// Keeps one log path for the whole process and appends text to the file there. PlaceLogIn sets the
// path; until it has run, LogMessage and RemoveLog do nothing. FatalError closes the window, logs
// through LogMessage and repeats the message on standard error, so it is printed even while no log
// is kept.
constexpr const char* logName = "demo.log";
constexpr size_t messageBufferSize = 1024;

// Empty while no log is kept.
std::string logPath;

// A log that cannot be written costs the log, not the show; the viewer is told once.
void WarnLogLost(const std::string& reason)
{
    // One flag serves the whole run: later failures pass silently, though each message still tries
    // the file again.
    static bool warned = false;
    if (warned)
        return;
    warned = true;
    std::fprintf(stderr, "Warning: cannot write %s: %s\n", logPath.c_str(), reason.c_str());
}

}  // namespace

void PlaceLogIn(const std::string& directory)
{
    logPath = directory.empty() ? logName : (std::filesystem::u8path(directory) / logName).u8string();
}

void RemoveLog()
{
    if (!logPath.empty())
        RemoveLogFile(logPath);
}

void LogMessage(const char* format, ...)
{
    if (logPath.empty())
        return;
    char buffer[messageBufferSize] = {};
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(buffer, sizeof buffer, format, arguments);
    va_end(arguments);

    const std::string failure = AppendToLogFile(logPath, buffer);
    if (!failure.empty())
        WarnLogLost(failure);
}

void FatalError(const char* format, const char* argument, int systemError, const char* detail)
{
    glfw2::Terminate();

    LogMessage(format, argument);
    LogMessage("GetLastError: %s\n", systemError != 0 ? std::strerror(systemError) : "none");
    // Goes through "%s" because detail may hold percent signs. The log cuts it at 1023 characters,
    // while standard error below gets it whole.
    if (detail)
        LogMessage("%s", detail);

    char message[messageBufferSize] = {};
    std::snprintf(message, sizeof message, format, argument);
    std::fprintf(stderr, "%s%s", message, std::strchr(message, '\n') ? "" : "\n");
    if (detail)
        std::fputs(detail, stderr);
    // Runs no atexit handlers or static destructors, so whatever must be undone has to be undone
    // above.
    std::_Exit(1);
}
