// Finds the show's data and the place for its log, and moves the process there.
#include "app/show_place.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/log.h"

namespace fs = std::filesystem;

namespace {

// Looks for "data" in the working directory first, then beside the running program, and moves the
// process only once the second place is known to hold it. A step that fails returns early and
// keeps what was settled before it.
constexpr const char* dataDirectory = "data";
constexpr const char* ownExecutable = "/proc/self/exe";

bool IsAbsoluteDirectory(const char* path)
{
    // The null test comes first, as getenv gives null for an unset variable; an empty string fails
    // on its first character.
    return path && path[0] == '/';
}

}  // namespace

std::string InstalledDataRoot(const std::string& executablePath, const std::string& dataFromProgram)
{
    return (fs::path(executablePath).parent_path() / dataFromProgram).lexically_normal().string();
}

std::string StateDirectory(const char* xdgStateHome, const char* home)
{
    if (IsAbsoluteDirectory(xdgStateHome))
        return (fs::path(xdgStateHome) / "zizidi").string();
    if (IsAbsoluteDirectory(home))
        return (fs::path(home) / ".local/state/zizidi").string();
    return {};
}

void SettleShowPlace()
{
    PlaceLogIn("");
    std::error_code error;
    if (fs::is_directory(dataDirectory, error))
        return;
    // The link names the running binary itself, however the program was started.
    const fs::path executable = fs::read_symlink(ownExecutable, error);
    if (error)
        return;
    const fs::path root = InstalledDataRoot(executable.string(), ZIZIDI_DATA_FROM_PROGRAM);
    if (!fs::is_directory(root / dataDirectory, error))
        return;
    fs::current_path(root, error);
    if (error)
        return;

    const std::string state = StateDirectory(std::getenv("XDG_STATE_HOME"), std::getenv("HOME"));
    if (state.empty())
        return;
    fs::create_directories(state, error);
    PlaceLogIn(state);
}
