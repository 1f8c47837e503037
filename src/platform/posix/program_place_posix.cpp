// The program's place on Linux: /proc/self/exe, and the log in the XDG state directory.
#include "platform/program_place.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <pwd.h>
#include <system_error>
#include <unistd.h>
#include <vector>

#include "platform/posix/state_directory_posix.h"

namespace {

// Used when the system gives no size hint for a password entry; an entry that needs more gets
// more, up to the cap.
constexpr long fallbackEntrySize = 16384;
constexpr size_t largestEntrySize = 1 << 20;

// The user's home directory as the password database records it, or "" when it has none.
std::string HomeFromUserDatabase()
{
    const long hint = sysconf(_SC_GETPW_R_SIZE_MAX);
    for (size_t size = size_t(hint > 0 ? hint : fallbackEntrySize); size <= largestEntrySize;
         size *= 2) {
        std::vector<char> buffer(size);
        struct passwd entry;
        struct passwd* found = nullptr;
        const int error = getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found);
        if (error == ERANGE)
            continue;
        return error == 0 && found && found->pw_dir ? found->pw_dir : "";
    }
    return "";
}

}  // namespace

std::string OwnExecutablePath()
{
    std::error_code error;
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string() : executable.string();
}

std::string UserLogDirectory()
{
    const std::string fromEnvironment =
        StateDirectory(std::getenv("XDG_STATE_HOME"), std::getenv("HOME"));
    // Without the variables (a service, a cron job) the home comes from the user database.
    return fromEnvironment.empty() ? StateDirectory(nullptr, HomeFromUserDatabase().c_str())
                                   : fromEnvironment;
}

bool WorkingDirectoryKeepsLog()
{
    return true;
}

const char* PlacesHelp()
{
    return "Data: ./data in the working directory when it holds the show's music and sync\n"
           "points (zelk-zizidi.ogg, syncpoints.ess), otherwise the installed data beside\n"
           "the program (<prefix>/share/zizidi/data).\n"
           "Log: demo.log in the working directory; when the show runs from its installed\n"
           "data, $XDG_STATE_HOME/zizidi/demo.log, by default\n"
           "~/.local/state/zizidi/demo.log.\n";
}
