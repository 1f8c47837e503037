// The state directory from XDG_STATE_HOME and HOME.
#include "platform/posix/state_directory_posix.h"

#include <filesystem>

namespace fs = std::filesystem;

namespace {

bool IsAbsoluteDirectory(const char* path)
{
    // The null test has to come first. An empty string fails as well, its first character being
    // the terminator, so StateDirectory needs no separate check for either.
    return path && path[0] == '/';
}

}  // namespace

std::string StateDirectory(const char* xdgStateHome, const char* home)
{
    if (IsAbsoluteDirectory(xdgStateHome))
        return (fs::path(xdgStateHome) / "zizidi").string();
    if (IsAbsoluteDirectory(home))
        return (fs::path(home) / ".local/state/zizidi").string();
    return {};
}
