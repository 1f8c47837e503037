// A GUI-subsystem program joins the console of the program that started it (cmd.exe,
// PowerShell), so that --help, --version and option errors are seen there and Ctrl+C reaches it.
// Streams that were redirected (to a file, a pipe) keep going there.
#include "platform/console.h"

#include <cstdio>
#include <io.h>
#include <windows.h>

namespace {

bool ReachesSomewhere(FILE* stream)
{
    const int descriptor = _fileno(stream);
    return descriptor >= 0 && _get_osfhandle(descriptor) >= 0;
}

}  // namespace

void UseStartingConsole()
{
    // Joined even when both streams are redirected, for the console's Ctrl+C and close.
    if (!AttachConsole(ATTACH_PARENT_PROCESS))
        return;
    if (!ReachesSomewhere(stdout))
        std::freopen("CONOUT$", "w", stdout);
    if (!ReachesSomewhere(stderr))
        std::freopen("CONOUT$", "w", stderr);
}
