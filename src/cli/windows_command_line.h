// A Windows command line made of separate arguments, quoted so that CommandLineToArgvW and the C
// runtime's start-up read exactly those arguments back.
#pragma once

#include <string>
#include <vector>

// The argument as it stands on a command line: unchanged when it is not empty and holds no
// space, tab, newline or quote; otherwise in quotes, each quote escaped and the backslashes before
// a quote (and before the closing one) doubled.
std::wstring QuotedArgument(const std::wstring& argument);
// The arguments quoted and joined by spaces; the first is the program's path, which holds no
// quote.
std::wstring CommandLineOf(const std::vector<std::wstring>& arguments);
