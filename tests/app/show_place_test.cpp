// Where the show looks for its data and puts its log.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/show_place.h"

namespace {

namespace fs = std::filesystem;

TEST(ShowPlace, FindsTheInstalledDataFromTheProgramsOwnPath)
{
    struct Row {
        const char* executable;
        const char* dataFromProgram;
        const char* root;
    };
    const Row rows[] = {
        {"/usr/bin/zizidi", "../share/zizidi", "/usr/share/zizidi"},
        {"/opt/zizidi-1.0.0-Linux/bin/zizidi", "../share/zizidi", "/opt/zizidi-1.0.0-Linux/share/zizidi"},
        {"/home/me/stage/usr/local/games/zizidi", "../share/zizidi", "/home/me/stage/usr/local/share/zizidi"},
        // Beside the program, in a folder with a space and letters beyond ASCII.
        {"/home/me/Bühne 2026/zizidi", ".", "/home/me/Bühne 2026/"},
    };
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
    for (const Row& row : rows) {
        const ShowPlace place =
            ChooseShowPlace(row.dataHere, row.keepsLog, row.installedRoot, row.userLogDirectory);
        EXPECT_EQ(place.dataRoot, row.place.dataRoot) << row.dataHere << row.keepsLog << row.installedRoot;
        EXPECT_EQ(place.logDirectory, row.place.logDirectory)
            << row.dataHere << row.keepsLog << row.installedRoot;
    }
}

}  // namespace
