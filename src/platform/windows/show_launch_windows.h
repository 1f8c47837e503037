// Windows only: the console face's start of the windowed show, zizidi.exe beside it.
#pragma once

#include <string>
#include <vector>

// Starts the program of that name from this program's own folder with these arguments, on this
// program's console and standard streams, waits for it and returns its exit code. Ctrl+C and
// Ctrl+Break reach the show through the console they share, so here they only wait for its end;
// closing the console, logging off and shutting down wait for it as well. 1, with the reason on
// stderr, when it cannot be started.
int RunBesideAndWait(const std::wstring& programName, const std::vector<std::wstring>& arguments);
