// Windows reserves a handful of file names for devices in every folder: "NUL", "COM1", and the
// same with any extension ("NUL.bmp"). Opening one opens the device, never a file.
#pragma once

#include <string>

// True when the last component of path (UTF-8, '/' or '\' separated) is such a name: CON, PRN,
// AUX, NUL, CONIN$, CONOUT$, COM0-COM9 and LPT0-LPT9 (also with a superscript 1, 2 or 3),
// in any case, followed by nothing, by an extension, by trailing spaces or dots, or by a colon.
bool IsReservedDeviceName(const std::string& path);
