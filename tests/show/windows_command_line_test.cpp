// The command line the console face starts the show with: each argument quoted so that it is read
// back as it was given.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/windows_command_line.h"

#ifdef _WIN32
#include <windows.h>
#include <shellapi.h>
#endif

namespace {

TEST(WindowsCommandLine, QuotesOnlyWhatNeedsItAndEscapesQuotesAndTheBackslashesBeforeThem)
{
    struct Row {
        std::wstring argument;
        std::wstring quoted;
    };
    // clang-format off
    const std::vector<Row> rows = {
        {L"--window", L"--window"},
        {L"", L"\"\""},
        {L"two words", L"\"two words\""},
        {L"tab\there", L"\"tab\there\""},
        {L"C:\\path\\", L"C:\\path\\"},
        {L"C:\\a path\\", L"\"C:\\a path\\\\\""},
        {L"say \"hi\"", L"\"say \\\"hi\\\"\""},
        {L"a\\\"b", L"\"a\\\\\\\"b\""},
        {L"a\\\\b c", L"\"a\\\\b c\""},
        {L"\"", L"\"\\\"\""},
        {L"D\u00e9mo F\u00eate \u2014 \u00f1\u00f8", L"\"D\u00e9mo F\u00eate \u2014 \u00f1\u00f8\""},
    };
    // clang-format on
    for (const Row& row : rows)
        EXPECT_EQ(QuotedArgument(row.argument), row.quoted);
    // The arguments are joined by single spaces, each under the same quoting rule. The empty last
    // one must leave "" behind, or the reader would count three arguments instead of four.
    EXPECT_EQ(CommandLineOf({L"C:\\D\u00e9mo F\u00eate\\zizidi.exe", L"--monitor", L"2", L""}),
              L"\"C:\\D\u00e9mo F\u00eate\\zizidi.exe\" --monitor 2 \"\"");
}

#ifdef _WIN32
// Windows' own reader gives back every argument as it was.
TEST(WindowsCommandLine, ReadsBackAsTheSameArguments)
{
    const std::vector<std::wstring> arguments = {
        L"C:\\Program Files\\D\u00e9mo F\u00eate \u2014 \u00f1\u00f8 \u00fc\\zizidi.exe",
        L"--window",
        L"",
        L" ",
        L"two words",
        L"ends with\\",
        L"\\\\server\\share\\",
        L"\"quoted\"",
        L"a\\\"b",
        L"\\\"",
        L"x\\\\\\\"y z",
        L"tab\tand\nnewline",
        L"/?"};
    int count = 0;
    // The array and its strings come back as one block, so the single LocalFree below releases
    // them all.
    wchar_t** readBack = CommandLineToArgvW(CommandLineOf(arguments).c_str(), &count);
    ASSERT_NE(readBack, nullptr);
    // Stops here on a wrong count, because the loop indexes both lists up to count.
    ASSERT_EQ(count, int(arguments.size()));
    for (int i = 0; i < count; ++i)
        EXPECT_EQ(readBack[i], arguments[size_t(i)]) << i;
    LocalFree(readBack);
}
#endif

}  // namespace
