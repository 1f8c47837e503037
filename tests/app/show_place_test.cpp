// Where an installed show looks for its data and puts its log.
#include <gtest/gtest.h>

#include <vector>

#include "app/show_place.h"

namespace {

TEST(ShowPlace, FindsTheInstalledDataFromTheProgramsOwnPath)
{
    EXPECT_EQ(InstalledDataRoot("/usr/bin/zizidi", "../share/zizidi"), "/usr/share/zizidi");
    EXPECT_EQ(InstalledDataRoot("/opt/zizidi-1.0.0-Linux/bin/zizidi", "../share/zizidi"),
              "/opt/zizidi-1.0.0-Linux/share/zizidi");
    EXPECT_EQ(InstalledDataRoot("/home/me/stage/usr/local/games/zizidi", "../share/zizidi"),
              "/home/me/stage/usr/local/share/zizidi");
}

TEST(ShowPlace, PutsTheLogInTheUsersStateDirectory)
{
    struct Row {
        const char* xdgStateHome;
        const char* home;
        const char* directory;
    };
    const std::vector<Row> rows = {
        {"/var/state", "/home/me", "/var/state/zizidi"},
        {nullptr, "/home/me", "/home/me/.local/state/zizidi"},
        {"", "/home/me", "/home/me/.local/state/zizidi"},
        // A relative base directory is ignored.
        {"state", "/home/me", "/home/me/.local/state/zizidi"},
        {nullptr, nullptr, ""},
        {nullptr, "", ""},
        {"/var/state", nullptr, "/var/state/zizidi"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(StateDirectory(row.xdgStateHome, row.home), row.directory)
            << (row.xdgStateHome ? row.xdgStateHome : "(unset)") << " "
            << (row.home ? row.home : "(unset)");
    }
}

}  // namespace
