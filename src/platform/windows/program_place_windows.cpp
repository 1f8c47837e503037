// The program's place on Windows: the module's own path, and the log under %LOCALAPPDATA%.
#include "platform/program_place.h"

#include <windows.h>
#include <knownfolders.h>
#include <shlobj.h>

#include "platform/windows/wide_text_windows.h"

// Finds the paths the program needs at run time and tests whether the working directory takes new
// files. The functions share no state, and failure comes back as an empty string or false, so a
// caller must check before building on a result.
std::string OwnExecutablePath()
{
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), DWORD(path.size()));
        if (length == 0)
            return {};
        // A result equal to the buffer's size means the path was cut off: 260 of 260 doubles the
        // buffer to 520 and asks again. A smaller result leaves out the terminating null, so it is
        // the path's exact length.
        if (length < path.size()) {
            path.resize(length);
            return Utf8FromWide(path);
        }
        path.resize(path.size() * 2);
    }
}

std::string UserLogDirectory()
{
    wchar_t* folder = nullptr;
    std::string directory;
    if (SHGetKnownFolderPath(FOLDERID_LocalAppData, 0, nullptr, &folder) == S_OK)
        directory = Utf8FromWide(folder) + "\\zizidi";
    // The folder string belongs to the caller and is freed even after a failed call; null is
    // accepted.
    CoTaskMemFree(folder);
    return directory;
}

bool WorkingDirectoryKeepsLog()
{
    // A file that is gone again when its handle closes; only whether it could be made counts.
    const std::wstring probe = L"zizidi-" + std::to_wstring(GetCurrentProcessId()) + L".tmp";
    // CREATE_NEW fails on an existing name, so delete-on-close can only ever remove a file made
    // here.
    const HANDLE handle = CreateFileW(probe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                      FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE,
                                      nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return false;
    CloseHandle(handle);
    return true;
}

const char* PlacesHelp()
{
    return "Data: data\\ in the working directory when it holds the show's music and sync\n"
           "points (zelk-zizidi.ogg, syncpoints.ess), otherwise data\\ beside zizidi.exe.\n"
           "Log: demo.log in the working directory when it holds the data and can be\n"
           "written; otherwise %LOCALAPPDATA%\\zizidi\\demo.log.\n";
}
