// Opening data files only when they are regular files.
#include "platform/regular_file.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/regular_file_refusal.h"

FILE* OpenRegularFile(const char* path, int* systemError)
{
    // Non-blocking, so that a FIFO with no writer cannot hold up the open itself.
    const int descriptor = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return RefuseToOpen(systemError, errno);
    struct stat status;
    if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        close(descriptor);
        return RefuseToOpen(systemError, 0);
    }
    FILE* file = fdopen(descriptor, "rb");
    if (!file) {
        const int error = errno;
        close(descriptor);
        return RefuseToOpen(systemError, error);
    }
    return file;
}

bool IsNonRegularFile(const char* path)
{
    struct stat status;
    return stat(path, &status) == 0 && !S_ISREG(status.st_mode);
}
