// The show as a user meets it: its command line, and an installed tree (cmake --install with
// DESTDIR) started from an empty directory.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "tests/e2e/show_log.h"
#include "tests/e2e/show_process.h"
#include "tests/e2e/xvfb_server.h"
#include "tests/support/scoped_work_dir.h"

namespace {

namespace fs = std::filesystem;

// Runs the program as a separate process and judges it by its exit code, its two output streams
// and where demo.log appears. The command-line tests give it an empty DISPLAY, so a bad argument,
// --version or --help must be settled before any window is needed. The install test stages a tree,
// starts Xvfb, waits until the log reports playback and then ends the show with Escape.
constexpr const char* usageLine =
    "Usage: zizidi [--window | --desktop] [--monitor N] [--loop] | --list-monitors\n";

TEST(ShowCommandLine, BadUsageExitsWith2NamingTheArgumentBeforeOpeningAnything)
{
    struct Row {
        std::vector<std::string> arguments;
        std::string firstLine;
    };
    const std::vector<Row> rows = {
        {{"--fullscreen"}, "zizidi: unrecognized option '--fullscreen'\n"},
        {{"--loop", "data"}, "zizidi: unexpected argument 'data'\n"},
        {{"--window", "--desktop"}, "zizidi: --window and --desktop cannot be combined\n"},
    };
    for (const Row& row : rows) {
        ScopedWorkDir workDir;
        ShowProcess run(workDir.path(), {{"DISPLAY", ""}}, row.arguments);
        EXPECT_EQ(run.WaitForExit(10), 2) << row.firstLine;
        // The whole stream is compared, so one line of complaint and the usage must be all that is
        // printed.
        EXPECT_EQ(run.StandardError(), row.firstLine + usageLine);
        EXPECT_EQ(run.StandardOutput(), "");
        EXPECT_FALSE(fs::exists("demo.log")) << row.firstLine;
    }
}

TEST(ShowCommandLine, VersionAndHelpPrintAndExitWithoutADisplay)
{
    ScopedWorkDir workDir;
    ShowProcess version(workDir.path(), {{"DISPLAY", ""}}, {"--version"});
    EXPECT_EQ(version.WaitForExit(10), 0);
    EXPECT_EQ(version.StandardOutput(), std::string("zizidi ") + ZIZIDI_VERSION + "\n");

    ShowProcess help(workDir.path(), {{"DISPLAY", ""}}, {"--loop", "--help"});
    EXPECT_EQ(help.WaitForExit(10), 0);
    // Searching backwards from position 0 can match only at the very start, so further help text
    // may follow the usage line.
    EXPECT_EQ(help.StandardOutput().rfind(usageLine, 0), 0u) << help.StandardOutput();
    EXPECT_EQ(help.StandardError(), "");
    EXPECT_FALSE(fs::exists("demo.log"));
}

TEST(InstalledShow, RunsFromAnEmptyDirectoryAndLogsInTheUsersStateDirectory)
{
    ScopedWorkDir workDir;
    const fs::path stage = fs::path(workDir.path()) / "stage";
    // DESTDIR is put in front of the prefix, so the program lands in stage/usr/bin and the
    // machine's own /usr is left alone.
    const std::string install = std::string("DESTDIR=") + stage.string() + " " + ZIZIDI_CMAKE +
                                " --install " + ZIZIDI_BUILD_DIR + " --prefix /usr > install.txt";
    ASSERT_EQ(std::system(install.c_str()), 0) << install;
    const std::string program = (stage / "usr/bin/zizidi").string();

    const fs::path empty = fs::path(workDir.path()) / "empty";
    const fs::path home = fs::path(workDir.path()) / "home";
    fs::create_directories(empty);
    fs::create_directories(home);
    XvfbServer xvfb;
    ASSERT_TRUE(xvfb.running()) << "cannot start Xvfb";
    // For xdotool, which std::system starts with this process's environment; the show gets its
    // DISPLAY through its own list below.
    setenv("DISPLAY", xvfb.display().c_str(), 1);

    const fs::path log = home / ".local/state/zizidi/demo.log";
    // XDG_STATE_HOME is emptied so that a value from the tester's own session cannot move the log
    // away from .local/state under the temporary home.
    ShowProcess run(empty.string(),
                    {{"DISPLAY", xvfb.display()}, {"SDL_AUDIODRIVER", "dummy"},
                     {"HOME", home.string()}, {"XDG_STATE_HOME", ""}},
                    {}, program, log.string());
    ASSERT_TRUE(run.WaitForLog(playbackLine, 90)) << run.Log() << run.StandardError();
    // The key is held until the program has exited and released only afterwards, so the show has
    // more than a brief tap to notice.
    ASSERT_EQ(std::system("xdotool keydown Escape"), 0);
    EXPECT_EQ(run.WaitForExit(20), 0) << run.StandardError();
    ASSERT_EQ(std::system("xdotool keyup Escape"), 0);

    EXPECT_EQ(WithoutWaitLines(run.Log()), NormalLog());
    // Neither the starting directory nor the installed data directory may receive a log.
    EXPECT_FALSE(fs::exists(empty / "demo.log"));
    EXPECT_FALSE(fs::exists(stage / "usr/share/zizidi/demo.log"));
}

}  // namespace
