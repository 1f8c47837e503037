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

constexpr const char* logName = "demo.log";
constexpr size_t messageBufferSize = 1024;

// Everything the log keeps between messages; LogMessage, which every layer calls with nothing
// but its message, reaches the one instance below.
struct LogPlace {
    // Empty while no log is kept.
    std::string path;
    // Why the show has no place for its log; empty while it has one or keeps none.
    std::string noPlaceReason;
    // Whether the viewer has been told that the log is lost.
    bool lossTold = false;
};

LogPlace place;

// A log that cannot be written costs the log, not the show; the viewer is told once.
void WarnLogLost(const std::string& what, const std::string& reason)
{
    if (place.lossTold)
        return;
    place.lossTold = true;
    std::fprintf(stderr, "Warning: cannot write %s: %s\n", what.c_str(), reason.c_str());
}

// The log's whole path, so that the warning says where it was tried.
std::string FullLogPath()
{
    std::error_code error;
    const std::filesystem::path full =
        std::filesystem::absolute(std::filesystem::u8path(place.path), error);
    return error ? place.path : full.u8string();
}

// At most messageBufferSize - 1 characters of the formatted text.
std::string Formatted(const char* format, va_list values)
{
    char text[messageBufferSize] = {};
    std::vsnprintf(text, sizeof text, format, values);
    return text;
}

[[noreturn]] void EndWith(const FatalCause& cause, const std::string& message)
{
    glfw2::Terminate();

    LogMessage("%s", message.c_str());
    LogMessage("GetLastError: %s\n",
               cause.systemError != 0 ? std::strerror(cause.systemError) : "none");
    if (cause.detail)
        LogMessage("%s", cause.detail);

    std::fprintf(stderr, "%s%s", message.c_str(),
                 message.find('\n') != std::string::npos ? "" : "\n");
    if (cause.detail)
        std::fputs(cause.detail, stderr);
    std::_Exit(1);
}

}  // namespace

void PlaceLogIn(const std::string& directory)
{
    place.path = directory.empty() ? logName
                                   : (std::filesystem::u8path(directory) / logName).u8string();
    place.noPlaceReason.clear();
}

void PlaceLogNowhere(const std::string& reason)
{
    place.path.clear();
    place.noPlaceReason = reason;
}

void RemoveLog()
{
    if (!place.path.empty())
        RemoveLogFile(place.path);
}

void LogMessage(const char* format, ...)
{
    if (place.path.empty()) {
        if (!place.noPlaceReason.empty())
            WarnLogLost(logName, place.noPlaceReason);
        return;
    }
    va_list values;
    va_start(values, format);
    const std::string message = Formatted(format, values);
    va_end(values);

    const std::string failure = AppendToLogFile(place.path, message);
    if (!failure.empty())
        WarnLogLost(FullLogPath(), failure);
}

void FatalError(const FatalCause& cause, const char* format, ...)
{
    va_list values;
    va_start(values, format);
    const std::string message = Formatted(format, values);
    va_end(values);
    EndWith(cause, message);
}

void FatalError(const char* format, ...)
{
    va_list values;
    va_start(values, format);
    const std::string message = Formatted(format, values);
    va_end(values);
    EndWith(FatalCause{}, message);
}
