// The show's command line: what each option sets, and the one-line refusals.
#include <gtest/gtest.h>

#include <vector>

#include "programs/show/show_options.h"
#include "platform/program_place.h"
#include "platform/stop_signals.h"

namespace {

// Runs command lines through the show's option parser and checks what comes back: an outcome, the
// filled-in options and a one-line message. Parse turns a bare argument list into an argv with the
// program's name in front, so the rows hold only what a user would type. One table covers the
// accepted lines and another the refusals, with the exact text of each. The last two tests cover
// the help switch that depends on the system, and the layout of the help text.
OptionsOutcome Parse(std::vector<const char*> arguments, ShowOptions& options, std::string& message)
{
    arguments.insert(arguments.begin(), "zizidi");
    // As a program's own argv, the list ends with a null pointer.
    arguments.push_back(nullptr);
    // The count leaves out the closing null, as argc does: {"--loop"} becomes three elements and
    // is passed as 2.
    return ParseShowOptions(int(arguments.size()) - 1, arguments.data(), options, message);
}

TEST(ShowOptions, TakesEachOptionAndKeepsTheDefaultsForTheRest)
{
    // The rows also fix how options combine. A repeated option is accepted and the last monitor
    // wins, so 1 followed by 12 leaves 12. Help wins over version, and version over the monitor
    // list. A lone "--" at the end changes nothing.
    struct Row {
        std::vector<const char*> arguments;
        OptionsOutcome outcome;
        ScreenChoice screen;
        bool loop;
        // Rows that give no monitor expect 0, which no user can ask for, since "--monitor 0" is
        // refused.
        int monitor = 0;
    };
    // clang-format off
    const std::vector<Row> rows = {
        {{}, OptionsOutcome::run, ScreenChoice::fullScreen800x600, false},
        {{"--window"}, OptionsOutcome::run, ScreenChoice::window, false},
        {{"--desktop"}, OptionsOutcome::run, ScreenChoice::desktop, false},
        {{"--loop"}, OptionsOutcome::run, ScreenChoice::fullScreen800x600, true},
        {{"--loop", "--desktop"}, OptionsOutcome::run, ScreenChoice::desktop, true},
        {{"--window", "--window"}, OptionsOutcome::run, ScreenChoice::window, false},
        {{"--window", "--"}, OptionsOutcome::run, ScreenChoice::window, false},
        {{"--version"}, OptionsOutcome::version, ScreenChoice::fullScreen800x600, false},
        {{"--help"}, OptionsOutcome::help, ScreenChoice::fullScreen800x600, false},
        {{"--version", "--help"}, OptionsOutcome::help, ScreenChoice::fullScreen800x600, false},
        {{"--monitor", "2"}, OptionsOutcome::run, ScreenChoice::fullScreen800x600, false, 2},
        {{"--window", "--monitor=3"}, OptionsOutcome::run, ScreenChoice::window, false, 3},
        {{"--monitor", "1", "--monitor", "12", "--desktop"}, OptionsOutcome::run,
         ScreenChoice::desktop, false, 12},
        {{"--list-monitors"}, OptionsOutcome::listMonitors, ScreenChoice::fullScreen800x600, false},
        {{"--list-monitors", "--version"}, OptionsOutcome::version,
         ScreenChoice::fullScreen800x600, false},
    };
    // clang-format on
    for (const Row& row : rows) {
        // Fresh for each row, so a value set by an earlier row cannot pass for a default.
        ShowOptions options;
        std::string message;
        EXPECT_EQ(Parse(row.arguments, options, message), row.outcome) << message;
        EXPECT_EQ(options.screen, row.screen);
        EXPECT_EQ(options.loop, row.loop);
        EXPECT_EQ(options.monitor, row.monitor);
        EXPECT_EQ(message, "");
    }
}

TEST(ShowOptions, RefusesWhatItCannotTakeNamingIt)
{
    // A refusal outranks help: "--help" does not excuse an unknown option or a forbidden pair
    // elsewhere on the line. Names must match in full, so "--lo" is no short form of "--loop".
    // "--monitor" takes the next word as its value even when it starts with a dash, hence the
    // complaint about '-1'. After "--" everything is a plain argument, even "--window".
    struct Row {
        std::vector<const char*> arguments;
        const char* message;
    };
    // clang-format off
    const std::vector<Row> rows = {
        {{"--fullscreen"}, "zizidi: unrecognized option '--fullscreen'"},
        {{"--loop", "-w"}, "zizidi: unrecognized option '-w'"},
        {{"--Window"}, "zizidi: unrecognized option '--Window'"},
        {{"--win"}, "zizidi: unrecognized option '--win'"},
        {{"---window"}, "zizidi: unrecognized option '---window'"},
        {{"--loop=yes"}, "zizidi: option '--loop' doesn't allow an argument"},
        {{"--size=800"}, "zizidi: unrecognized option '--size=800'"},
        {{"data"}, "zizidi: unexpected argument 'data'"},
        {{"-"}, "zizidi: unexpected argument '-'"},
        {{""}, "zizidi: unexpected argument ''"},
        {{"--", "--window"}, "zizidi: unexpected argument '--window'"},
        {{"--window", "--desktop"}, "zizidi: --window and --desktop cannot be combined"},
        {{"--desktop", "--window"}, "zizidi: --window and --desktop cannot be combined"},
        {{"--list-monitors", "--window"}, "zizidi: --list-monitors and --window cannot be combined"},
        {{"--loop", "--list-monitors"}, "zizidi: --loop and --list-monitors cannot be combined"},
        {{"--monitor=2", "--desktop", "--list-monitors"},
         "zizidi: --monitor and --list-monitors cannot be combined"},
        {{"--list-monitors", "--help", "--monitor", "1"},
         "zizidi: --list-monitors and --monitor cannot be combined"},
        {{"--help", "--bogus"}, "zizidi: unrecognized option '--bogus'"},
        {{"-wx"}, "zizidi: unrecognized option '-wx'"},
        {{"--lo"}, "zizidi: unrecognized option '--lo'"},
        {{"--monitor"}, "zizidi: option '--monitor' requires an argument"},
        {{"--mon", "2"}, "zizidi: unrecognized option '--mon'"},
        {{"--list-monitors=1"}, "zizidi: option '--list-monitors' doesn't allow an argument"},
        {{"--monitor", "0"}, "zizidi: --monitor wants a monitor's number (1 is the primary), "
                             "not '0'"},
        {{"--monitor", "-1"}, "zizidi: --monitor wants a monitor's number (1 is the primary), "
                              "not '-1'"},
        {{"--monitor=+2"}, "zizidi: --monitor wants a monitor's number (1 is the primary), "
                           "not '+2'"},
        {{"--monitor", "2nd"}, "zizidi: --monitor wants a monitor's number (1 is the primary), "
                               "not '2nd'"},
        {{"--monitor", ""}, "zizidi: --monitor wants a monitor's number (1 is the primary), "
                            "not ''"},
        {{"--monitor", "99999999999"}, "zizidi: --monitor wants a monitor's number (1 is the "
                                       "primary), not '99999999999'"},
    };
    // clang-format on
    for (const Row& row : rows) {
        ShowOptions options;
        std::string message;
        // Only the outcome and the message are checked here; what a refused line leaves in the
        // options is not laid down.
        EXPECT_EQ(Parse(row.arguments, options, message), OptionsOutcome::badUsage) << row.message;
        EXPECT_EQ(message, row.message);
    }
}

// Windows users ask with /?; elsewhere it is just an argument the show cannot take.
TEST(ShowOptions, SlashQuestionMarkIsHelpOnWindowsOnly)
{
#ifdef _WIN32
    const bool isHelp = true;
#else
    const bool isHelp = false;
#endif
    // The first list spells out its type because the loop cannot deduce one from nested braces
    // alone; the others convert to it.
    for (const std::vector<const char*>& arguments :
         {std::vector<const char*>{"/?"}, {"--window", "/?"}, {"/?", "--loop"}}) {
        ShowOptions options;
        std::string message;
        EXPECT_EQ(Parse(arguments, options, message),
                  isHelp ? OptionsOutcome::help : OptionsOutcome::badUsage);
        EXPECT_EQ(message, isHelp ? "" : "zizidi: unexpected argument '/?'");
    }
    ShowOptions options;
    std::string message;
    // Help does not end the parsing: on Windows the later "--bogus" is still found and refused.
    // Elsewhere "/?" is itself refused, and being first it is the one named.
    EXPECT_EQ(Parse({"/?", "--bogus"}, options, message), OptionsOutcome::badUsage);
    EXPECT_EQ(message, isHelp ? "zizidi: unrecognized option '--bogus'"
                              : "zizidi: unexpected argument '/?'");
    // No other slash form is taken for help, on Windows either.
    EXPECT_EQ(Parse({"/h"}, options, message), OptionsOutcome::badUsage);
}

TEST(ShowOptions, HelpNamesEveryOptionTheExitCodesAndTheLog)
{
    const std::string help = ShowHelp();
    // Searching backwards from position 0 can match only at the very start, so this checks that
    // the help opens with the usage line.
    EXPECT_EQ(help.rfind(ShowUsageLine() + "\n", 0), 0u);
    // The last three parts are fetched from the functions that supply them, so their wording can
    // change without an edit here.
    for (const char* part :
         {"--window", "--desktop", "--loop", "--help", "--version", "--monitor N",
          "--list-monitors", "Escape", "demo.log", "2 for a bad command line", PlacesHelp(),
          StopRequestsHelp(), StopExitStatusHelp()})
        EXPECT_NE(help.find(part), std::string::npos) << part;
    size_t lineStart = 0;
    // Measures each line without its newline. For "ab\ncd\n" the ends are 2 and 5 and the starts 0
    // and 3, giving two lengths of 2. Text after the last newline would not be measured.
    for (size_t end = help.find('\n'); end != std::string::npos; end = help.find('\n', lineStart)) {
        // The limit counts bytes, so a character outside ASCII takes more than one of the 80.
        EXPECT_LE(end - lineStart, 80u) << help.substr(lineStart, end - lineStart);
        lineStart = end + 1;
    }
    EXPECT_EQ(ShowVersion("1.2.3"), "zizidi 1.2.3\n");
}

}  // namespace
