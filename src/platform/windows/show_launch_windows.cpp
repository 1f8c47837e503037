// Starting the show from its console face: CreateProcessW with a command line quoted by the
// standard rules, the console's stop events left to the show.
#include "platform/windows/show_launch_windows.h"

#include <cstdio>
#include <windows.h>

#include "cli/windows_command_line.h"
#include "platform/program_place.h"
#include "platform/windows/wide_text_windows.h"

namespace {

// Windows ends a process as soon as the handler of a closing console or an ending session
// returns; held here, the process ends when the show has, with its exit code.
BOOL WINAPI WaitForTheShow(DWORD event)
{
    if (event != CTRL_C_EVENT && event != CTRL_BREAK_EVENT)
        Sleep(INFINITE);
    return TRUE;
}

std::wstring FolderOf(const std::wstring& path)
{
    const size_t slash = path.find_last_of(L"\\/");
    return slash == std::wstring::npos ? std::wstring() : path.substr(0, slash + 1);
}

}  // namespace

int RunBesideAndWait(const std::wstring& programName, const std::vector<std::wstring>& arguments)
{
    const std::wstring program = FolderOf(WideFromUtf8(OwnExecutablePath())) + programName;
    std::vector<std::wstring> commandLine = {program};
    commandLine.insert(commandLine.end(), arguments.begin(), arguments.end());
    std::wstring line = CommandLineOf(commandLine);

    SetConsoleCtrlHandler(WaitForTheShow, TRUE);
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    // The show writes where this program writes: the console, or wherever it was redirected.
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = GetStdHandle(STD_INPUT_HANDLE);
    startup.hStdOutput = GetStdHandle(STD_OUTPUT_HANDLE);
    startup.hStdError = GetStdHandle(STD_ERROR_HANDLE);
    PROCESS_INFORMATION process = {};
    if (!CreateProcessW(program.c_str(), line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr,
                        &startup, &process)) {
        const DWORD error = GetLastError();
        std::fprintf(stderr, "zizidi: cannot start %s: error %lu\n", Utf8FromWide(program).c_str(),
                     error);
        return 1;
    }
    CloseHandle(process.hThread);
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD exitCode = 1;
    GetExitCodeProcess(process.hProcess, &exitCode);
    CloseHandle(process.hProcess);
    return static_cast<int>(exitCode);
}
