// Data files in the browser: each is downloaded by the page and put into the module's file system
// on its first open; until it is there the show waits, the browser running on.
#include "platform/regular_file.h"

#include <cerrno>
#include <sys/stat.h>

#include "platform/regular_file_refusal.h"
#include "platform/web/page_bridge_web.h"

FILE* OpenRegularFile(const char* path, int* systemError)
{
    if (const int downloadError = WaitForDownloadedFile(path))
        return RefuseToOpen(systemError, downloadError);
    struct stat status;
    if (stat(path, &status) != 0)
        return RefuseToOpen(systemError, errno);
    if (!S_ISREG(status.st_mode))
        return RefuseToOpen(systemError, 0);
    FILE* file = std::fopen(path, "rb");
    return file ? file : RefuseToOpen(systemError, errno);
}

bool IsNonRegularFile(const char* path)
{
    struct stat status;
    return stat(path, &status) == 0 && !S_ISREG(status.st_mode);
}
