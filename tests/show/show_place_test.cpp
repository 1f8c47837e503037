// Where the show looks for its data and puts its log.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "programs/show/show_place.h"
#include "tests/support/scoped_work_dir.h"

namespace {

namespace fs = std::filesystem;

void WriteFile(const fs::path& path)
{
    fs::create_directories(path.parent_path());
    std::ofstream(path) << "x";
}

TEST(ShowPlace, ADataFolderCountsOnlyWhenItHoldsTheMusicAndTheSyncPointsAsFiles)
{
    const std::string music = "data/zelk-zizidi.ogg";
    const std::string syncPoints = "data/syncpoints.ess";
    struct Row {
        const char* what;
        const char* folder;  // the directory asked about, within the test's own
        std::vector<std::string> files;
        std::vector<std::string> folders;
        bool holds;
    };
    // clang-format off
    const std::vector<Row> rows = {
        {"the show's data", ".", {music, syncPoints, "data/loading.bmp"}, {}, true},
        {"the two files alone", ".", {music, syncPoints}, {}, true},
        {"an empty data folder", ".", {}, {"data"}, false},
        {"an unrelated data folder", ".", {"data/notes.txt", "data/photo.jpg"}, {}, false},
        {"only the music", ".", {music}, {}, false},
        {"only the sync points", ".", {syncPoints}, {}, false},
        {"no data folder", ".", {"readme.txt"}, {}, false},
        {"data as a file", ".", {"data"}, {}, false},
        {"a folder in the sync points' place", ".", {music}, {syncPoints}, false},
        {"a folder with spaces and letters beyond ASCII", "Démo Fête — ñø ü",
         {music, syncPoints}, {}, true},
    };
    // clang-format on
    for (const Row& row : rows) {
        ScopedWorkDir workDir;
        const fs::path directory = fs::u8path(workDir.path()) / fs::u8path(row.folder);
        for (const std::string& file : row.files)
            WriteFile(directory / fs::u8path(file));
        for (const std::string& folder : row.folders)
            fs::create_directories(directory / fs::u8path(folder));
        EXPECT_EQ(HoldsShowData(directory.u8string()), row.holds) << row.what;
    }
}

#ifndef _WIN32
// The tests and a developer's tree fill data/ with links to the shipped files.
TEST(ShowPlace, LinksToTheDataFilesCountAsTheFiles)
{
    ScopedWorkDir workDir;
    const fs::path root = workDir.path();
    WriteFile(root / "shipped/zelk-zizidi.ogg");
    WriteFile(root / "shipped/syncpoints.ess");
    fs::create_directories(root / "data");
    fs::create_symlink(root / "shipped/zelk-zizidi.ogg", root / "data/zelk-zizidi.ogg");
    fs::create_symlink(root / "shipped/syncpoints.ess", root / "data/syncpoints.ess");
    EXPECT_TRUE(HoldsShowData(root.string()));
    fs::remove(root / "shipped/syncpoints.ess");
    EXPECT_FALSE(HoldsShowData(root.string())) << "a dangling link is no file";
}
#endif

TEST(ShowPlace, FindsTheInstalledDataFromTheProgramsOwnPath)
{
    struct Row {
        const char* executable;
        const char* dataFromProgram;
        const char* root;
    };
    // clang-format off
    const Row rows[] = {
        {"/usr/bin/zizidi", "../share/zizidi", "/usr/share/zizidi"},
        {"/opt/zizidi-1.0.0-Linux/bin/zizidi", "../share/zizidi", "/opt/zizidi-1.0.0-Linux/share/zizidi"},
        {"/home/me/stage/usr/local/games/zizidi", "../share/zizidi", "/home/me/stage/usr/local/share/zizidi"},
        // Beside the program, in a folder with a space and letters beyond ASCII.
        {"/home/me/Bühne 2026/zizidi", ".", "/home/me/Bühne 2026/"},
    };
    // clang-format on
    for (const Row& row : rows) {
        // Compared as paths, so that either separator matches.
        EXPECT_EQ(fs::u8path(InstalledDataRoot(row.executable, row.dataFromProgram)),
                  fs::u8path(row.root))
            << row.executable;
    }
}

TEST(ShowPlace, KeepsDataAndLogInTheWorkingDirectoryOnlyWhenItHoldsTheDataAndKeepsTheLog)
{
    struct Row {
        bool dataHere;
        bool keepsLog;
        const char* installedRoot;
        const char* userLogDirectory;
        ShowPlace place;
    };
    // clang-format off
    const Row rows[] = {
        {true, true, "", "/home/me/.local/state/zizidi", {"", ""}},
        // A working directory that does not keep the log (Windows, read-only) sends it home.
        {true, false, "", "C:\\Users\\me\\AppData\\Local\\zizidi", {"", "C:\\Users\\me\\AppData\\Local\\zizidi"}},
        {true, false, "", "", {"", ""}},
        {false, false, "/usr/share/zizidi", "/home/me/.local/state/zizidi",
         {"/usr/share/zizidi", "/home/me/.local/state/zizidi"}},
        {false, false, "/usr/share/zizidi", "", {"/usr/share/zizidi", ""}},
        // No data anywhere: nothing moves, and the show reports the missing data.
        {false, false, "", "/home/me/.local/state/zizidi", {"", ""}},
    };
    // clang-format on
    for (const Row& row : rows) {
        const ShowPlace place =
            ChooseShowPlace(row.dataHere, row.keepsLog, row.installedRoot, row.userLogDirectory);
        EXPECT_EQ(place.dataRoot, row.place.dataRoot)
            << row.dataHere << row.keepsLog << row.installedRoot;
        EXPECT_EQ(place.logDirectory, row.place.logDirectory)
            << row.dataHere << row.keepsLog << row.installedRoot;
    }
}

}  // namespace
