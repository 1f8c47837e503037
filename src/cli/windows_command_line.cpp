// Quoting by the rules that CommandLineToArgvW and the C runtime read a command line with: a
// backslash is literal unless a run of them stands before a quote, where each pair is one
// backslash and an odd one out escapes the quote.
#include "cli/windows_command_line.h"

std::wstring QuotedArgument(const std::wstring& argument)
{
    if (!argument.empty() && argument.find_first_of(L" \t\n\v\"") == std::wstring::npos)
        return argument;
    std::wstring quoted = L"\"";
    size_t backslashes = 0;
    for (const wchar_t letter : argument) {
        if (letter == L'\\') {
            ++backslashes;
            continue;
        }
        // Before a quote the run is doubled and one more escapes the quote itself.
        quoted.append(letter == L'"' ? 2 * backslashes + 1 : backslashes, L'\\');
        quoted += letter;
        backslashes = 0;
    }
    // Before the closing quote, doubled so that none of them escapes it.
    quoted.append(2 * backslashes, L'\\');
    return quoted + L"\"";
}

std::wstring CommandLineOf(const std::vector<std::wstring>& arguments)
{
    std::wstring line;
    for (const std::wstring& argument : arguments) {
        if (!line.empty())
            line += L' ';
        line += QuotedArgument(argument);
    }
    return line;
}
