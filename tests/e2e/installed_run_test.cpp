// The show as a user meets it: its command line, and an installed or unpacked tree started from
// working directories with and without the show's data.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "facts/data_files.h"
#include "tests/e2e/show_log.h"
#include "tests/e2e/show_process.h"
#include "tests/e2e/xvfb_server.h"
#include "tests/support/scoped_work_dir.h"

namespace {

namespace fs = std::filesystem;

// Starts the built program as a separate process and judges it by its exit code, its two output
// streams and the place where its log appears. The command-line tests run with an empty DISPLAY,
// so they pass only if the program answers before it needs a screen. The last test installs the
// build twice, then runs both copies on one shared X server from each kind of working directory,
// ending every run with Escape before the next begins.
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
        // The whole of standard error is compared, so the complaint must come first, the usage
        // line second, and nothing else may be printed.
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

    // The option ahead of --help shows that help is still printed when other valid options are
    // given.
    ShowProcess help(workDir.path(), {{"DISPLAY", ""}}, {"--loop", "--help"});
    EXPECT_EQ(help.WaitForExit(10), 0);
    // rfind with position 0 matches only at the start, so the help may go on after the usage line.
    EXPECT_EQ(help.StandardOutput().rfind(usageLine, 0), 0u) << help.StandardOutput();
    EXPECT_EQ(help.StandardError(), "");
    EXPECT_FALSE(fs::exists("demo.log"));
}

// Installs the build into prefix (under stage when given, as a package stages it) and returns
// the installed program's path.
std::string Install(const fs::path& stage, const fs::path& prefix)
{
    // DESTDIR is set for this one command, so the files land under the stage while the prefix
    // itself stays /usr. The quotes keep a path with spaces in one piece.
    const std::string destination = stage.empty() ? "" : "DESTDIR='" + stage.string() + "' ";
    const std::string install = destination + ZIZIDI_CMAKE + " --install " + ZIZIDI_BUILD_DIR +
                                " --prefix '" + prefix.string() + "' > install.txt";
    EXPECT_EQ(std::system(install.c_str()), 0) << install;
    // Joining an absolute path with / would drop the stage, so the root is taken off first: /usr
    // becomes usr and the result is stage/usr/bin/zizidi.
    return ((stage.empty() ? prefix : stage / prefix.relative_path()) / "bin/zizidi").string();
}

// The working directory's "data" is the show's only when it holds the music and the sync points;
// otherwise the program's own data is read and the log goes to the user's state directory, from
// the installed tree and from one unpacked anywhere (the portable tarball's layout) alike.
TEST(InstalledShow, TakesTheWorkingDirectorysDataOnlyWhenItHoldsTheShowsData)
{
    ScopedWorkDir workDir;
    const fs::path work = workDir.path();
    struct Layout {
        const char* what;
        std::string program;
        fs::path installedData;
    };
    // Both installs run here, before any show starts. The second path has a space and accented
    // letters, so the program must also find its data through such a name.
    const Layout layouts[] = {
        {"installed", Install(work / "stage", "/usr"), work / "stage/usr/share/zizidi/data"},
        {"unpacked", Install("", work / "Démo Fête/zizidi-unpacked"),
         work / "Démo Fête/zizidi-unpacked/share/zizidi/data"},
    };
    const std::string music = fs::path(dataFiles::music).filename().string();
    const std::string syncPoints = fs::path(dataFiles::syncPoints).filename().string();
    struct Row {
        const char* what;
        bool dataFolder;
        std::vector<std::string> linkedData;  // files of data/ linked to the shipped ones
        std::vector<std::string> otherFiles;  // files of data/ of other programs
        // Decides where the log must be: in the working directory when true, under the home
        // directory when false.
        bool dataCounts;
    };
    std::vector<std::string> allData;
    for (const auto& entry : fs::directory_iterator(ZIZIDI_DATA))
        allData.push_back(entry.path().filename().string());
    const std::vector<Row> rows = {
        {"with the show's data", true, allData, {}, true},
        {"with an empty data folder", true, {}, {}, false},
        {"with an unrelated data folder", true, {}, {"notes.txt", "holiday.jpg"}, false},
        {"with only the music", true, {music}, {}, false},
        {"with only the sync points", true, {syncPoints}, {}, false},
        {"without a data folder", false, {}, {}, false},
    };

    XvfbServer xvfb;
    ASSERT_TRUE(xvfb.running()) << "cannot start Xvfb";
    // The xdotool commands below inherit the test's own environment, so the display is set here as
    // well as for each show.
    setenv("DISPLAY", xvfb.display().c_str(), 1);
    int runNumber = 0;
    for (const Layout& layout : layouts) {
        for (const Row& row : rows) {
            const std::string what = std::string(layout.what) + ", " + row.what;
            // Every run gets its own folder, run1 to run12 for two layouts of six rows, so a log
            // left by an earlier run cannot be taken for this one's.
            const fs::path place = work / ("run" + std::to_string(++runNumber));
            const fs::path start = place / "start";
            const fs::path home = place / "home";
            fs::create_directories(start);
            fs::create_directories(home);
            if (row.dataFolder)
                fs::create_directories(start / "data");
            // Rows that list files must also set dataFolder, since a link cannot be created in a
            // missing folder.
            for (const std::string& file : row.linkedData)
                fs::create_symlink(fs::path(ZIZIDI_DATA) / file, start / "data" / file);
            for (const std::string& file : row.otherFiles)
                std::ofstream(start / "data" / file) << "not the show's\n";

            // With XDG_STATE_HOME empty the state directory falls back to .local/state under HOME,
            // which points into this run's folder and not at the real user's.
            const fs::path stateLog = home / ".local/state/zizidi/demo.log";
            const fs::path log = row.dataCounts ? start / "demo.log" : stateLog;
            ShowProcess run(start.string(),
                            {{"DISPLAY", xvfb.display()},
                             {"SDL_AUDIODRIVER", "dummy"},
                             {"HOME", home.string()},
                             {"XDG_STATE_HOME", ""}},
                            {}, layout.program, log.string());
            ASSERT_TRUE(run.WaitForLog(playbackLine, 90)) << what << "\n"
                                                          << run.Log() << run.StandardError();
            // Escape stays down until the program has exited and is released afterwards, so the
            // next show on the same server does not start with the key held.
            ASSERT_EQ(std::system("xdotool keydown Escape"), 0);
            EXPECT_EQ(run.WaitForExit(20), 0) << what << run.StandardError();
            ASSERT_EQ(std::system("xdotool keyup Escape"), 0);

            EXPECT_EQ(WithoutWaitLines(run.Log()), NormalLog()) << what;
            // The two checks together demand exactly one log: the expected one exists and the
            // other place has none.
            EXPECT_EQ(fs::exists(start / "demo.log"), row.dataCounts) << what;
            EXPECT_EQ(fs::exists(stateLog), !row.dataCounts) << what;
            // The parent of the installed data is share/zizidi, where a program that logged beside
            // its own data would leave the file.
            EXPECT_FALSE(fs::exists(layout.installedData.parent_path() / "demo.log")) << what;
        }
    }
}

}  // namespace
