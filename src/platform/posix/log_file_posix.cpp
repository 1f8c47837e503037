// The log's file on POSIX systems: a look before opening keeps off FIFOs and devices (opening
// some devices acts on them), O_NOFOLLOW and fstat keep off whatever takes the place meanwhile.
#include "platform/log_file.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr mode_t logPermissions = 0644;

std::string ReasonForError(int error)
{
    // O_NOFOLLOW reports a link in the last place as a loop.
    return error == ELOOP ? "a symbolic link is in its place" : std::strerror(error);
}

// Why something that is not a regular file cannot take the log.
std::string ReasonForType(mode_t type)
{
    if (S_ISLNK(type))
        return ReasonForError(ELOOP);
    if (S_ISDIR(type))
        return ReasonForError(EISDIR);
    return "not a regular file";
}

}  // namespace

void RemoveLogFile(const std::string& path)
{
    struct stat status;
    if (lstat(path.c_str(), &status) == 0 && (S_ISREG(status.st_mode) || S_ISLNK(status.st_mode)))
        unlink(path.c_str());
}

std::string AppendToLogFile(const std::string& path, const std::string& text)
{
    struct stat status;
    if (lstat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode))
        return ReasonForType(status.st_mode);
    // Non-blocking, so that a FIFO put there meanwhile cannot hold the show at the open.
    const int file = open(path.c_str(),
                          O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC,
                          logPermissions);
    if (file < 0)
        return ReasonForError(errno);
    if (fstat(file, &status) != 0 || !S_ISREG(status.st_mode)) {
        close(file);
        return ReasonForType(status.st_mode);
    }
    size_t written = 0;
    while (written < text.size()) {
        const ssize_t count = write(file, text.data() + written, text.size() - written);
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0) {
            const int error = count < 0 ? errno : ENOSPC;
            close(file);
            return ReasonForError(error);
        }
        written += size_t(count);
    }
    if (close(file) != 0)
        return ReasonForError(errno);
    return "";
}
