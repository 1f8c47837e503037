// The manual page, zizidi(6), and the program's --help tell the same story: the same options,
// keys and signals, exit codes and files.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "programs/show/show_options.h"

namespace {

using Words = std::set<std::string>;

// The manual page's source as text: roff's escapes and font changes taken out.
std::string ManualPageText()
{
    std::ifstream file("packaging/zizidi.6");
    std::string text(std::istreambuf_iterator<char>(file), {});
    text = std::regex_replace(text, std::regex(R"(\\f[BIRP])"), "");
    text = std::regex_replace(text, std::regex(R"(\\-)"), "-");
    return text;
}

// The manual page's sections by name (".SH EXIT STATUS" → "EXIT STATUS").
std::map<std::string, std::string> ManualPageSections()
{
    std::map<std::string, std::string> sections;
    std::istringstream lines(ManualPageText());
    std::string line;
    std::string current;
    while (std::getline(lines, line)) {
        if (line.rfind(".SH ", 0) == 0)
            current = line.substr(4);
        else
            sections[current] += line + "\n";
    }
    return sections;
}

// The help's paragraphs by their leading label ("Exit status: ..." → "Exit status"); the usage
// line and the option list come under "".
std::map<std::string, std::string> HelpParagraphs()
{
    std::map<std::string, std::string> paragraphs;
    std::istringstream lines(ShowHelp());
    std::string line;
    std::string current;
    const std::regex label(R"(^([A-Z][a-z ]+): )");
    while (std::getline(lines, line)) {
        std::smatch match;
        if (line.empty())
            current.clear();
        else if (std::regex_search(line, match, label))
            current = match[1];
        paragraphs[current] += line + "\n";
    }
    return paragraphs;
}

Words Find(const std::string& text, const std::string& pattern)
{
    Words words;
    const std::regex expression(pattern);
    for (auto it = std::sregex_iterator(text.begin(), text.end(), expression);
         it != std::sregex_iterator(); ++it)
        words.insert((*it)[1]);
    return words;
}

const char* const optionPattern = R"((--[a-z][a-z-]*))";
const char* const keyPattern = R"(\b(Escape|Enter|Space|F[0-9]+|Ctrl\+[A-Z]|SIG[A-Z]+)\b)";
const char* const exitCodePattern = R"(\b([0-9]{1,3})\b)";
// A path or a file name: anything with a slash or ending in ".log", without the sentence's
// punctuation around it.
const char* const filePattern = R"(([^\s(),;]*(?:/|\.log)(?:[^\s(),;]*[^\s(),;.])?))";

TEST(ManualPage, NamesTheSameOptionsKeysExitCodesAndFilesAsTheHelp)
{
    std::map<std::string, std::string> page = ManualPageSections();
    std::map<std::string, std::string> help = HelpParagraphs();
    ASSERT_FALSE(page["OPTIONS"].empty()) << "packaging/zizidi.6 has no OPTIONS section";

    EXPECT_EQ(Find(page["SYNOPSIS"] + page["OPTIONS"], optionPattern),
              Find(help[""], optionPattern));
    EXPECT_EQ(Find(page["KEYS"], keyPattern), Find(help["Keys"], keyPattern));
    EXPECT_EQ(Find(page["EXIT STATUS"], exitCodePattern),
              Find(help["Exit status"], exitCodePattern));
    EXPECT_EQ(Find(page["FILES"], filePattern), Find(help["Data"] + help["Log"], filePattern));
}

// The patterns themselves: what they take from a sentence, so that a match of two empty sets
// cannot pass for agreement.
TEST(ManualPage, PatternsFindWhatTheyAreFor)
{
    EXPECT_EQ(Find("  --window    an 800x600 window; --loop, --list-monitors", optionPattern),
              (Words{"--window", "--loop", "--list-monitors"}));
    EXPECT_EQ(Find("Escape ends it. Ctrl+C, SIGTERM and SIGHUP too", keyPattern),
              (Words{"Escape", "Ctrl+C", "SIGTERM", "SIGHUP"}));
    EXPECT_EQ(Find("0 after a normal end,\n1 when ... (130, 143, 129).", exitCodePattern),
              (Words{"0", "1", "130", "143", "129"}));
    EXPECT_EQ(Find("Data: ./data, otherwise (<prefix>/share/zizidi/data).\nLog: demo.log; "
                   "$XDG_STATE_HOME/zizidi/demo.log, by default ~/.local/state/zizidi/demo.log.",
                   filePattern),
              (Words{"./data", "<prefix>/share/zizidi/data", "demo.log",
                     "$XDG_STATE_HOME/zizidi/demo.log", "~/.local/state/zizidi/demo.log"}));
}

}  // namespace
