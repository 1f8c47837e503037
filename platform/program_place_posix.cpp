// The program's place on Linux: /proc/self/exe, and the log in the XDG state directory.
#include "platform/program_place.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/state_directory.h"

// Tells where the running executable lies and where its log may go. The executable's path comes
// from a symbolic link the kernel keeps, and a link that cannot be read gives an empty string, not
// an exception. The log directory is worked out by StateDirectory from two environment variables.
std::string OwnExecutablePath()
{
    std::error_code error;
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string() : executable.string();
}

std::string UserLogDirectory()
{
    // Either variable may be unset, and getenv then hands StateDirectory a null pointer.
    return StateDirectory(std::getenv("XDG_STATE_HOME"), std::getenv("HOME"));
}

bool WorkingDirectoryKeepsLog()
{
    return true;
}

const char* PlacesHelp()
{
    return "Data: ./data in the working directory when it is there, otherwise the installed\n"
           "data beside the program (<prefix>/share/zizidi/data).\n"
           "Log: demo.log in the working directory; when the show runs from its installed\n"
           "data, $XDG_STATE_HOME/zizidi/demo.log, by default\n"
           "~/.local/state/zizidi/demo.log.\n";
}
