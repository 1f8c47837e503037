// The show's log file and its fatal exit.
#include "platform/log.h"

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/window.h"

namespace {

constexpr const char* logName = "demo.log";
constexpr size_t messageBufferSize = 1024;

// Empty while no log is kept.
std::string logPath;

// A log that cannot be written costs the log, not the show; the viewer is told once.
void WarnLogLost(int error)
{
    static bool warned = false;
    if (warned)
        return;
    warned = true;
    std::fprintf(stderr, "Warning: cannot write %s: %s\n", logPath.c_str(), std::strerror(error));
}

}  // namespace

void PlaceLogIn(const std::string& directory)
{
    logPath = directory.empty() ? logName : directory + "/" + logName;
}

void RemoveLog()
{
    if (logPath.empty())
        return;
    struct stat status;
    if (stat(logPath.c_str(), &status) == 0 && S_ISREG(status.st_mode))
        unlink(logPath.c_str());
}

void LogMessage(const char* format, ...)
{
    if (logPath.empty())
        return;
    char buffer[messageBufferSize] = {};
    FILE* file = std::fopen(logPath.c_str(), "a+");
    if (!file) {
        WarnLogLost(errno);
        return;
    }

    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(buffer, sizeof buffer, format, arguments);
    va_end(arguments);

    // The text is buffered, so a full disk shows at the close.
    errno = 0;
    const bool written = std::fputs(buffer, file) != EOF;
    if (std::fclose(file) != 0 || !written)
        WarnLogLost(errno);
}

void FatalError(const char* format, const char* argument, int systemError, const char* detail)
{
    glfw2::Terminate();

    LogMessage(format, argument);
    LogMessage("GetLastError: %s\n", systemError != 0 ? std::strerror(systemError) : "none");
    if (detail)
        LogMessage("%s", detail);

    char message[messageBufferSize] = {};
    std::snprintf(message, sizeof message, format, argument);
    std::fprintf(stderr, "%s%s", message, std::strchr(message, '\n') ? "" : "\n");
    if (detail)
        std::fputs(detail, stderr);
    _exit(1);
}
