// Windows only: the program's UTF-8 strings as the wide strings the Win32 calls take, and back,
// and Win32 error codes as the C library's errno values.
#pragma once

#include <string>

// An empty string for text that is not valid UTF-8.
std::wstring WideFromUtf8(const std::string& text);
std::string Utf8FromWide(const std::wstring& text);
// The errno value closest to a GetLastError code (EIO for the rest), so that messages read
// the same as on other systems.
int ErrnoFromWindowsError(unsigned long error);
