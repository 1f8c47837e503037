// What the show and its tools print, as a user's shell meets it: a command line they cannot take
// is refused with one line and code 2, and output that cannot be written (a full disk, a closed
// standard output) is reported with code 1 instead of passing for success. What other libraries
// write on standard error is left out of the comparison.
#include <gtest/gtest.h>

#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/e2e/show_process.h"
#include "tests/e2e/xvfb_server.h"
#include "tests/support/scoped_work_dir.h"

namespace {

constexpr const char* showUsageLine =
    "Usage: zizidi [--window | --desktop] [--monitor N] [--loop] | --list-monitors\n";

struct Printing {
    const char* program;
    std::vector<std::string> arguments;
    // Where standard output goes, in the shell's words; empty: into a file the test reads.
    const char* redirection;
    int exitCode;
    std::string standardError;
    // The start of standard output, for runs whose output is kept.
    const char* outputStart;
};

void PrintTo(const Printing& c, std::ostream* out)
{
    *out << c.program;
    for (const std::string& argument : c.arguments)
        *out << " " << argument;
    *out << " " << c.redirection;
}

std::string CannotWrite(const std::string& program, const std::string& reason)
{
    return program + ": cannot write to standard output: " + reason + "\n";
}

// The lines of standard error the program wrote itself: its name's and its usage line. Libraries
// it opens a window through may add their own complaints (libwayland's about its runtime folder,
// say), which are not the program's to answer for.
std::string ProgramsOwnLines(const std::string& standardError, const std::string& program)
{
    const std::string name = program.substr(program.rfind('/') + 1);
    std::istringstream lines(standardError);
    std::string own;
    for (std::string line; std::getline(lines, line);)
        if (line.rfind(name + ": ", 0) == 0 || line.rfind("Usage: ", 0) == 0)
            own += line + "\n";
    return own;
}

const std::string full = "No space left on device";
const std::string closed = "Bad file descriptor";

TEST(Printing, RefusesBadCommandLinesAndReportsOutputThatCannotBeWritten)
{
    XvfbServer xvfb;
    ASSERT_TRUE(xvfb.running()) << "cannot start Xvfb";
    // clang-format off
    const std::vector<Printing> rows = {
        {ZIZIDI_SHOW, {"--help"}, ">/dev/full", 1, CannotWrite("zizidi", full), ""},
        {ZIZIDI_SHOW, {"--help"}, ">&-", 1, CannotWrite("zizidi", closed), ""},
        {ZIZIDI_SHOW, {"--version"}, ">/dev/full", 1, CannotWrite("zizidi", full), ""},
        {ZIZIDI_SHOW, {"--list-monitors"}, ">/dev/full", 1, CannotWrite("zizidi", full), ""},
        {ZIZIDI_SHOW, {"--list-monitors"}, ">&-", 1, CannotWrite("zizidi", closed), ""},
        // Thrown away by choice, the output was written.
        {ZIZIDI_SHOW, {"--version"}, ">/dev/null", 0, "", ""},
        {ZIZIDI_SHOW, {"--list-monitors"}, "", 0, "", "1: screen, "},
        {ZIZIDI_SHOW, {"--list-monitors", "--window"}, "", 2,
         std::string("zizidi: --list-monitors and --window cannot be combined\n") + showUsageLine,
         ""},
        {ZIZIDI_SHOW, {"--desktop", "--list-monitors"}, "", 2,
         std::string("zizidi: --desktop and --list-monitors cannot be combined\n") +
             showUsageLine,
         ""},

        {ZIZIDI_CAPTURE, {"--help"}, ">/dev/full", 1, CannotWrite("zizidi-capture", full), ""},
        {ZIZIDI_CAPTURE, {"--help"}, ">&-", 1, CannotWrite("zizidi-capture", closed), ""},
        {ZIZIDI_CAPTURE, {"--fps", "4294967356"}, "", 2,
         "zizidi-capture: --fps wants a whole number from 1 to 240, not '4294967356' "
         "(try --help)\n",
         ""},

        {ZIZIDI_BENCH, {"--help"}, "", 0, "", "Usage: zizidi-bench [--frames N] [--level L]\n"},
        {ZIZIDI_BENCH, {"--help"}, ">/dev/full", 1, CannotWrite("zizidi-bench", full), ""},
        // 2^32 + 1 and 10^11 frames, once wrapped to 1 and to 1,215,752,191.
        {ZIZIDI_BENCH, {"--frames", "4294967297"}, "", 2,
         "zizidi-bench: --frames wants a whole number from 1 to 100000, not '4294967297' "
         "(try --help)\n",
         ""},
        {ZIZIDI_BENCH, {"--frames=99999999999"}, "", 2,
         "zizidi-bench: --frames wants a whole number from 1 to 100000, not '99999999999' "
         "(try --help)\n",
         ""},
        {ZIZIDI_BENCH, {"--level", "1.5"}, "", 2,
         "zizidi-bench: --level wants a music level from 0 to 1, not '1.5' (try --help)\n", ""},
        {ZIZIDI_BENCH, {"--frame", "5"}, "", 2,
         "zizidi-bench: unknown option '--frame' (try --help)\n", ""},
        // A whole run: its table is lost on the full disk, and the exit code says so.
        {ZIZIDI_BENCH, {"--frames", "1"}, ">/dev/full", 1, CannotWrite("zizidi-bench", full), ""},
    };
    // clang-format on
    for (const Printing& row : rows) {
        SCOPED_TRACE(testing::PrintToString(row));
        ScopedWorkDir workDir;
        LinkShowData();
        // The shell sets standard output up as asked, then gives way to the program.
        std::vector<std::string> arguments = {
            "-c", std::string("exec \"$0\" \"$@\" ") + row.redirection, row.program};
        arguments.insert(arguments.end(), row.arguments.begin(), row.arguments.end());
        ShowProcess run(workDir.path(), {{"DISPLAY", xvfb.display()}, {"SDL_AUDIODRIVER", "dummy"}},
                        arguments, "/bin/sh");
        EXPECT_EQ(run.WaitForExit(60), row.exitCode) << run.StandardError();
        EXPECT_EQ(ProgramsOwnLines(run.StandardError(), row.program), row.standardError)
            << run.StandardError();
        EXPECT_EQ(run.StandardOutput().rfind(row.outputStart, 0), 0u) << run.StandardOutput();
    }
}

}  // namespace
