// The log file through the C library, in append mode.
#include "platform/log_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

std::string AppendToLogFile(const std::string& path, const std::string& text)
{
    FILE* file = std::fopen(path.c_str(), "a+");
    if (!file)
        return std::strerror(errno);
    // The text is buffered, so a full disk shows at the close.
    errno = 0;
    const bool written = std::fputs(text.c_str(), file) != EOF;
    if (std::fclose(file) != 0 || !written)
        return std::strerror(errno);
    return {};
}

void RemoveLogFile(const std::string& path)
{
    struct stat status;
    if (stat(path.c_str(), &status) == 0 && S_ISREG(status.st_mode))
        unlink(path.c_str());
}
