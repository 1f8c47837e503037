// The XDG state directory that takes the log of an installed run on Linux.
#include <gtest/gtest.h>

#include <vector>

#include "platform/posix/state_directory_posix.h"

namespace {

TEST(StateDirectory, FollowsXdgStateHomeThenHome)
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
