// Test fixture: presses Ctrl+C in a console the way a user does. It starts a command line on its
// own console, waits until a file appears (the test makes it once the show plays), raises Ctrl+C
// for every program on the console, and writes to RESULT the program's exit code, how long it
// took to end after the Ctrl+C, and whether any zizidi.exe was still running then.
// Usage: console_ctrl_c RESULT GO_FILE "COMMAND LINE"
#include <windows.h>
#include <tlhelp32.h>

#include <cstdio>
#include <string>

namespace {

// The fixture outlives the Ctrl+C it raises for itself.
BOOL WINAPI StayAlive(DWORD)
{
    return TRUE;
}

bool ShowStillRunning()
{
    const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    PROCESSENTRY32W entry = {};
    entry.dwSize = sizeof entry;
    bool found = false;
    for (BOOL more = Process32FirstW(snapshot, &entry); more && !found;
         more = Process32NextW(snapshot, &entry))
        found = _wcsicmp(entry.szExeFile, L"zizidi.exe") == 0;
    CloseHandle(snapshot);
    return found;
}

}  // namespace

int wmain(int argc, wchar_t** argv)
{
    if (argc != 4)
        return 2;
    FILE* result = _wfopen(argv[1], L"w");
    if (!result)
        return 2;
    SetConsoleCtrlHandler(StayAlive, TRUE);
    std::wstring commandLine = argv[3];
    STARTUPINFOW startup = {};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION process = {};
    if (!CreateProcessW(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &process)) {
        std::fprintf(result, "cannot start: error %lu\n", GetLastError());
        return 1;
    }
    while (GetFileAttributesW(argv[2]) == INVALID_FILE_ATTRIBUTES &&
           WaitForSingleObject(process.hProcess, 50) == WAIT_TIMEOUT) {
    }
    const ULONGLONG pressed = GetTickCount64();
    if (!GenerateConsoleCtrlEvent(CTRL_C_EVENT, 0)) {
        std::fprintf(result, "cannot raise Ctrl+C: error %lu\n", GetLastError());
        return 1;
    }
    const bool ended = WaitForSingleObject(process.hProcess, 30000) == WAIT_OBJECT_0;
    const ULONGLONG took = GetTickCount64() - pressed;
    DWORD exitCode = 0;
    GetExitCodeProcess(process.hProcess, &exitCode);
    std::fprintf(result, "%s 0x%08lX after %llu ms, zizidi.exe %s\n", ended ? "exit" : "running",
                 exitCode, took, ShowStillRunning() ? "still running" : "gone");
    std::fclose(result);
    return 0;
}
