// Conversions between UTF-8 and the UTF-16 of the Win32 calls, and Win32 errors as errno values.
#include "platform/windows/wide_text_windows.h"

#include <cerrno>
#include <windows.h>

// Each conversion calls the system twice, first to measure and then to fill a string of exactly
// that length. The source length is passed explicitly, so no terminating null is counted or
// stored. Failure yields an empty string, which a caller cannot tell from empty input.
std::wstring WideFromUtf8(const std::string& text)
{
    if (text.empty())
        return {};
    // The strict flag makes malformed bytes give length 0 instead of replacement characters, so a
    // damaged path never names some other file. The three bytes of "zé" give 2.
    const int length = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(),
                                           int(text.size()), nullptr, 0);
    std::wstring wide(size_t(length), L'\0');
    if (length > 0)
        MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), int(text.size()),
                            wide.data(), length);
    return wide;
}

std::string Utf8FromWide(const std::wstring& text)
{
    if (text.empty())
        return {};
    // Without a strict flag, an unpaired surrogate becomes U+FFFD and the rest of the text
    // survives.
    const int length = WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), nullptr, 0,
                                           nullptr, nullptr);
    std::string utf8(size_t(length), '\0');
    if (length > 0)
        WideCharToMultiByte(CP_UTF8, 0, text.data(), int(text.size()), utf8.data(), length, nullptr,
                            nullptr);
    return utf8;
}

int ErrnoFromWindowsError(unsigned long error)
{
    switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
    case ERROR_BAD_NETPATH:
    case ERROR_INVALID_DRIVE:
        return ENOENT;
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_WRITE_PROTECT:
        return EACCES;
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return ENOSPC;
    case ERROR_TOO_MANY_OPEN_FILES:
        return EMFILE;
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY:
        return ENOMEM;
    case ERROR_FILENAME_EXCED_RANGE:
        return ENAMETOOLONG;
    // Even code 0 ends here, so the result is always a non-zero errno.
    default:
        return EIO;
    }
}
