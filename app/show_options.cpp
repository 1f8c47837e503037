// Parses the show's options: a handful of flags, none of them taking a value.
#include "app/show_options.h"

#include "platform/program_place.h"
#include "platform/stop_signals.h"

namespace {

// Turns the arguments into one outcome, with options filled in for a run and a message for bad
// usage. ParseShowOptions looks each argument up with FlagNamed and lets Refusal word the answer
// for one it does not know. The first bad argument ends the parse, so an error wins over help, and
// help wins over version.
const std::string programName = "zizidi";

enum class Flag { none, window, desktop, loop, help, version };

// Only the full, exact spelling matches: "--win" gives none, which callers take as not found.
Flag FlagNamed(const std::string& name)
{
    if (name == "--window")
        return Flag::window;
    if (name == "--desktop")
        return Flag::desktop;
    if (name == "--loop")
        return Flag::loop;
    if (name == "--help")
        return Flag::help;
    if (name == "--version")
        return Flag::version;
    return Flag::none;
}

// The option's own message when a flag cannot be taken, else empty.
std::string Refusal(const std::string& argument)
{
    // A known flag with a value gets its own message: "--loop=3" is cut to "--loop", which
    // FlagNamed knows. "--foo=3" goes on to the next test and is reported whole.
    const std::string::size_type equals = argument.find('=');
    if (argument.compare(0, 2, "--") == 0 && equals != std::string::npos &&
        FlagNamed(argument.substr(0, equals)) != Flag::none)
        return programName + ": option '" + argument.substr(0, equals) +
               "' doesn't allow an argument";
    // A lone "-" and an empty argument are too short to be options and count as unexpected
    // arguments.
    if (argument.size() > 1 && argument[0] == '-')
        return programName + ": unrecognized option '" + argument + "'";
    return programName + ": unexpected argument '" + argument + "'";
}

}  // namespace

// On bad usage, options may already hold flags read before the bad argument; message is written
// only for that outcome.
OptionsOutcome ParseShowOptions(int argc, const char* const* argv, ShowOptions& options,
                                std::string& message)
{
    bool help = false;
    bool version = false;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        // "--" ends the options, and the show takes nothing after them, so even "-- --loop" is
        // refused. A "--" in last place is accepted.
        if (argument == "--") {
            if (i + 1 < argc) {
                message = programName + ": unexpected argument '" + argv[i + 1] + "'";
                return OptionsOutcome::badUsage;
            }
            break;
        }
        const Flag flag = FlagNamed(argument);
        if (flag == Flag::none) {
            message = Refusal(argument);
            return OptionsOutcome::badUsage;
        }
        if (flag == Flag::window || flag == Flag::desktop) {
            const ScreenChoice choice =
                flag == Flag::window ? ScreenChoice::window : ScreenChoice::desktop;
            // The default screen stands for no choice yet. Repeating --window is therefore fine,
            // while --window after --desktop is refused.
            if (options.screen != ScreenChoice::fullScreen800x600 && options.screen != choice) {
                message = programName + ": --window and --desktop cannot be combined";
                return OptionsOutcome::badUsage;
            }
            options.screen = choice;
        }
        options.loop = options.loop || flag == Flag::loop;
        // Help and version are only noted here, so that the arguments after them are still
        // checked: "--help --foo" is bad usage.
        help = help || flag == Flag::help;
        version = version || flag == Flag::version;
    }
    if (help)
        return OptionsOutcome::help;
    return version ? OptionsOutcome::version : OptionsOutcome::run;
}

std::string ShowUsageLine()
{
    return "Usage: " + programName + " [--window | --desktop] [--loop] [--help] [--version]";
}

std::string ShowHelp()
{
    return ShowUsageLine() + "\n"
        "The moirafest 05 invitation intro by Drav+512: 107 seconds of music-driven\n"
        "pictures.\n"
        "\n"
        "  --window    show it in an 800x600 window on the desktop\n"
        "  --desktop   full screen at the desktop's current resolution, no mode change;\n"
        "              the 4:3 picture as large as fits, centred, with black bars\n"
        "  --loop      start again from the beginning whenever the show ends\n"
        "  --help      print this help and exit\n"
        "  --version   print the version and exit\n"
        "\n"
        "Without options the show switches the screen to 800x600 and runs full screen;\n"
        "where that mode is missing it draws the 4:3 picture centred with black bars.\n"
        "\n"
        "Keys: Escape ends the show; closing the window ends it too. " +
        StopRequestsHelp() + "\n" + PlacesHelp() +
        "\n"
        "Exit status: 0 after a normal end (time up, Escape or closing the window),\n"
        "1 when the show cannot start (the log says why), 2 for a bad command line;\n" +
        StopExitStatusHelp();
}

std::string ShowVersion(const std::string& version)
{
    return programName + " " + version + "\n";
}
