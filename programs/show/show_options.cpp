// Parses the show's options with getopt_long: flags, and the monitor's number.
#include "programs/show/show_options.h"

#include <limits>

#include "cli/long_options.h"
#include "cli/number_text.h"
#include "platform/program_place.h"
#include "platform/stop_signals.h"

namespace {

// Turns the command line into a ShowOptions plus one outcome, and builds the usage, help and
// version texts. The parser pulls items one by one from the long-option reader, which reports an
// option as its index in optionTable; that index also serves as a Flag value and as the position
// in the parser's flags array. A refused item ends parsing at once with a one-line message, so the
// outcome among help, version, list and run is picked only after the whole line was accepted.
const std::string programName = "zizidi";

// In the order of the table below.
enum Flag { window, desktop, loop, monitor, listMonitors, help, version };

// Windows programs answer /? with their help.
#ifdef _WIN32
constexpr bool slashQuestionMarkAsksForHelp = true;
#else
constexpr bool slashQuestionMarkAsksForHelp = false;
#endif

// The bool says whether the option takes a value. A new option needs its row and its enumerator at
// the same position, or flags and names get mixed up.
const std::vector<LongOption> optionTable = {
    {"window", false},        {"desktop", false}, {"loop", false},    {"monitor", true},
    {"list-monitors", false}, {"help", false},    {"version", false},
};

// The options that start the show, which --list-monitors is instead of.
bool RunsTheShow(int option)
{
    // Help and version are left out, so they may stand beside --list-monitors.
    return option == window || option == desktop || option == loop || option == monitor;
}

// The one line for an item the show cannot take, in getopt's own words where it has them.
std::string Refusal(const CommandLineItem& item)
{
    using Kind = CommandLineItem::Kind;
    // A negative option index means no table row belongs to the item, so the table must not be
    // read for it.
    const std::string name = item.option >= 0 ? std::string("--") + optionTable[item.option].name
                                              : "";
    switch (item.kind) {
    case Kind::operand:
        return programName + ": unexpected argument '" + item.text + "'";
    case Kind::missingValue:
        return programName + ": option '" + name + "' requires an argument";
    case Kind::unwantedValue:
        return programName + ": option '" + name + "' doesn't allow an argument";
    default:
        return programName + ": unrecognized option '" + item.text + "'";
    }
}

// The two options named in the order given.
std::string CannotCombine(int first, int second)
{
    return programName + ": --" + optionTable[first].name + " and --" + optionTable[second].name +
           " cannot be combined";
}

}  // namespace

OptionsOutcome ParseShowOptions(int argc, const char* const* argv, ShowOptions& options,
                                std::string& message)
{
    bool flags[version + 1] = {};
    // -1 stands for none yet, since 0 is already --window.
    int firstRunOption = -1;
    LongOptionReader reader(argc, argv, optionTable);
    for (CommandLineItem item = reader.Next(); item.kind != CommandLineItem::Kind::end;
         item = reader.Next()) {
        // Has to come before the refusal below, which would turn "/?" away as an operand. Parsing
        // goes on afterwards, so a later bad argument is still refused.
        if (slashQuestionMarkAsksForHelp && item.kind == CommandLineItem::Kind::operand &&
            item.text == "/?") {
            flags[help] = true;
            continue;
        }
        if (item.kind != CommandLineItem::Kind::option) {
            message = Refusal(item);
            return OptionsOutcome::badUsage;
        }
        if (item.option == window || item.option == desktop) {
            const ScreenChoice choice = item.option == window ? ScreenChoice::window
                                                              : ScreenChoice::desktop;
            // The default screen means nothing was chosen yet, so "--window --window" passes while
            // "--window --desktop" is refused, in either order with the same message.
            if (options.screen != ScreenChoice::fullScreen800x600 && options.screen != choice) {
                message = CannotCombine(window, desktop);
                return OptionsOutcome::badUsage;
            }
            options.screen = choice;
        }
        // This check and the next catch the same clash from both sides: "--loop --list-monitors"
        // stops here, "--list-monitors --loop" at the next one, and each message names the options
        // as typed.
        if (item.option == listMonitors && firstRunOption >= 0) {
            message = CannotCombine(firstRunOption, listMonitors);
            return OptionsOutcome::badUsage;
        }
        if (RunsTheShow(item.option) && flags[listMonitors]) {
            message = CannotCombine(listMonitors, item.option);
            return OptionsOutcome::badUsage;
        }
        if (RunsTheShow(item.option) && firstRunOption < 0)
            firstRunOption = item.option;
        // The lower bound of 1 keeps 0 free to mean that no monitor was chosen. Whether the
        // monitor exists is not checked here; main does that once the window library is up.
        if (item.option == monitor &&
            !ParseWholeNumber(item.value, 1, std::numeric_limits<int>::max(), options.monitor)) {
            message = programName +
                      ": --monitor wants a monitor's number (1 is the primary), not '" +
                      item.value + "'";
            return OptionsOutcome::badUsage;
        }
        flags[item.option] = true;
    }
    options.loop = options.loop || flags[loop];
    // The order sets the precedence: "--list-monitors --version --help" answers with the help
    // alone.
    if (flags[help])
        return OptionsOutcome::help;
    if (flags[version])
        return OptionsOutcome::version;
    return flags[listMonitors] ? OptionsOutcome::listMonitors : OptionsOutcome::run;
}

std::string ShowUsageLine()
{
    // No line end here: the help text and the refusal printed to standard error each add their
    // own.
    return "Usage: " + programName +
           " [--window | --desktop] [--monitor N] [--loop] | --list-monitors";
}

std::string ShowHelp()
{
    // The exit codes named in this text have to stay in step with main's return values and
    // badUsageExitCode.
    return ShowUsageLine() +
           "\n"
           "The moirafest 05 invitation intro by Drav+512: 107 seconds of music-driven\n"
           "pictures.\n"
           "\n"
           "  --window         show it in an 800x600 window on the desktop (on a scaled\n"
           "                   desktop as large as 800x600 looks there, drawn sharp)\n"
           "  --desktop        full screen at the monitor's current resolution, no mode\n"
           "                   change; the 4:3 picture as large as fits, centred, with\n"
           "                   black bars\n"
           "  --monitor N      run on monitor N (1 is the primary; see --list-monitors),\n"
           "                   full screen or, with --window, in a window centred on it\n"
           "  --list-monitors  print each monitor's number, name, current mode and\n"
           "                   position, and exit\n"
           "  --loop           start again from the beginning whenever the show ends\n"
           "  --help           print this help and exit\n"
           "  --version        print the version and exit\n"
           "\n"
           "Without options the show switches the primary monitor to 800x600 and runs full\n"
           "screen; where that mode is missing it draws the 4:3 picture centred with black\n"
           "bars. At any size the picture looks the same, only sharper.\n"
           "\n"
           "Keys: Escape ends the show; closing the window ends it too. " +
           StopRequestsHelp() + "\n" + PlacesHelp() +
           "\n"
           "Exit status: 0 after a normal end (time up, Escape or closing the window),\n"
           "1 when the show cannot start (the log says why), 2 for a bad command line or\n"
           "a monitor that does not exist;\n" +
           StopExitStatusHelp();
}

// The parameter hides the Flag enumerator of the same name inside this function.
std::string ShowVersion(const std::string& version)
{
    return programName + " " + version + "\n";
}
