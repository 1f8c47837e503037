// The show's log file and its fatal exit.
#include "platform/log.h"

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <unistd.h>

namespace {

constexpr const char* logName = "demo.log";
constexpr size_t messageBufferSize = 1024;

std::string logPath = logName;

}  // namespace

void PlaceLogIn(const std::string& directory)
{
    logPath = directory + "/" + logName;
}

void RemoveLog()
{
    std::remove(logPath.c_str());
}

void LogMessage(const char* format, ...)
{
    char buffer[messageBufferSize] = {};
    FILE* file = std::fopen(logPath.c_str(), "a+");
    if (!file)
        return;  // a read-only working directory costs the log, not the show

    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(buffer, sizeof buffer, format, arguments);
    va_end(arguments);

    std::fputs(buffer, file);
    std::fclose(file);
}

void FatalError(const char* format, const char* argument)
{
    // errno first: the log's own file calls may change it.
    const char* systemText = std::strerror(errno);

    LogMessage(format, argument);
    LogMessage("GetLastError: %s\n", systemText);

    char message[messageBufferSize] = {};
    std::snprintf(message, sizeof message, format, argument);
    std::fprintf(stderr, "%s%s", message, std::strchr(message, '\n') ? "" : "\n");
    _exit(1);
}
