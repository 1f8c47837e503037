// The part file, its checks and the rename.
#include "programs/capture/file_commit.h"

#include <cerrno>
#include <cstring>

// One chain of checks leads either to the rename or to the removal of the part with error filled
// in, so a file already at path stays untouched until the rename.
bool WriteWholeFile(const std::string& path, const std::function<bool(FILE*)>& write,
                    std::string& error)
{
    const std::string part = path + ".part";
    FILE* file = std::fopen(part.c_str(), "wb");
    if (!file) {
        error = "cannot write " + path + ": " + std::strerror(errno);
        return false;
    }
    // Cleared so that an encoder failing without a system error leaves 0, which selects the
    // encoding message below.
    errno = 0;
    const bool written = write(file) && std::fflush(file) == 0 && !std::ferror(file);
    // Saved now because fclose and remove may overwrite errno.
    int failure = errno;
    const bool closed = std::fclose(file) == 0;
    if (written && !closed)
        failure = errno;
    if (written && closed && std::rename(part.c_str(), path.c_str()) == 0)
        return true;
    if (written && closed)
        failure = errno;
    std::remove(part.c_str());
    error = "cannot write " + path + ": " +
            (failure != 0 ? std::strerror(failure) : "the picture could not be encoded");
    return false;
}
