// The log file through the wide Win32 calls: appended to only as a regular disk file reached
// without following a link or junction, and written byte for byte as on every other system.
#include "platform/log_file.h"

#include <cstring>
#include <windows.h>

#include "platform/windows/wide_text_windows.h"

namespace {

std::string ReasonFor(DWORD error)
{
    return std::strerror(ErrnoFromWindowsError(error));
}

bool IsRegularDiskFile(HANDLE handle)
{
    BY_HANDLE_FILE_INFORMATION information;
    return GetFileType(handle) == FILE_TYPE_DISK &&
           GetFileInformationByHandle(handle, &information) &&
           !(information.dwFileAttributes &
             (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT));
}

}  // namespace

std::string AppendToLogFile(const std::string& path, const std::string& text)
{
    // Opening the reparse point itself, so that a link named like the log is refused rather than
    // followed to wherever it points.
    const HANDLE handle =
        CreateFileW(WideFromUtf8(path).c_str(), FILE_APPEND_DATA,
                    FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_ALWAYS,
                    FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return ReasonFor(GetLastError());
    if (!IsRegularDiskFile(handle)) {
        CloseHandle(handle);
        return "not a regular file";
    }
    DWORD written = 0;
    const bool ok = WriteFile(handle, text.data(), DWORD(text.size()), &written, nullptr) &&
                    written == text.size();
    const DWORD error = GetLastError();
    CloseHandle(handle);
    return ok ? std::string() : ReasonFor(error);
}

void RemoveLogFile(const std::string& path)
{
    const std::wstring widePath = WideFromUtf8(path);
    const DWORD attributes = GetFileAttributesW(widePath.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES)
        return;
    // A link goes, never what it points to; a folder link is removed as a folder.
    if (attributes & FILE_ATTRIBUTE_REPARSE_POINT) {
        if (attributes & FILE_ATTRIBUTE_DIRECTORY)
            RemoveDirectoryW(widePath.c_str());
        else
            DeleteFileW(widePath.c_str());
    } else if (!(attributes & FILE_ATTRIBUTE_DIRECTORY)) {
        DeleteFileW(widePath.c_str());
    }
}
