// Opening data files only when they are regular files, by UTF-8 path through the wide Win32 calls.
#include "platform/regular_file.h"

#include <cerrno>
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include "platform/device_names.h"
#include "platform/regular_file_refusal.h"
#include "platform/windows/wide_text_windows.h"

namespace {

bool IsFolder(const std::wstring& path)
{
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

}  // namespace

FILE* OpenRegularFile(const char* path, int* systemError)
{
    // A device name is never opened: opening a serial port or a printer already acts on it.
    if (IsReservedDeviceName(path))
        return RefuseToOpen(systemError, 0);
    const std::wstring widePath = WideFromUtf8(path);
    if (widePath.empty())
        return RefuseToOpen(systemError, ENOENT);
    const HANDLE handle = CreateFileW(widePath.c_str(), GENERIC_READ,
                                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        const DWORD error = GetLastError();
        // A folder cannot be opened as a file at all; it is simply not a regular file.
        if (error == ERROR_ACCESS_DENIED && IsFolder(widePath))
            return RefuseToOpen(systemError, 0);
        return RefuseToOpen(systemError, ErrnoFromWindowsError(error));
    }
    BY_HANDLE_FILE_INFORMATION information;
    if (GetFileType(handle) != FILE_TYPE_DISK ||
        !GetFileInformationByHandle(handle, &information) ||
        (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)) {
        CloseHandle(handle);
        return RefuseToOpen(systemError, 0);
    }
    const int descriptor =
        _open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_RDONLY | _O_BINARY);
    if (descriptor < 0) {
        CloseHandle(handle);
        return RefuseToOpen(systemError, EMFILE);
    }
    FILE* file = _fdopen(descriptor, "rb");
    if (!file) {
        const int error = errno;
        _close(descriptor);
        return RefuseToOpen(systemError, error);
    }
    return file;
}

bool IsNonRegularFile(const char* path)
{
    if (IsReservedDeviceName(path))
        return true;
    const std::wstring widePath = WideFromUtf8(path);
    const DWORD attributes = GetFileAttributesW(widePath.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}
