// Data files in the browser: each is downloaded by the page and put into the module's file system
// on its first open; until it is there the show waits, the browser running on.
#include "platform/regular_file.h"

#include <cerrno>
#include <sys/stat.h>

#include "platform/web/page_bridge_web.h"

namespace {

FILE* Refuse(int* systemError, int error)
{
    if (systemError)
        *systemError = error;
    return nullptr;
}

}  // namespace

FILE* OpenRegularFile(const char* path, int* systemError)
{
    if (const int downloadError = WaitForDownloadedFile(path))
        return Refuse(systemError, downloadError);
    struct stat status;
    if (stat(path, &status) != 0)
        return Refuse(systemError, errno);
    if (!S_ISREG(status.st_mode))
        return Refuse(systemError, 0);
    FILE* file = std::fopen(path, "rb");
    return file ? file : Refuse(systemError, errno);
}

bool IsNonRegularFile(const char* path)
{
    struct stat status;
    return stat(path, &status) == 0 && !S_ISREG(status.st_mode);
}
