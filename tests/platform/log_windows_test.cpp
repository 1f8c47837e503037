// The log on Windows: written byte for byte, and a warning once when it cannot be written.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/log.h"
#include "tests/support/scoped_work_dir.h"

namespace {

namespace fs = std::filesystem;

std::string Contents(const fs::path& path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// A folder in the log's place is never written into, and the viewer hears of it once, with the
// log's whole path. (Links are
// refused as reparse points; Wine makes no reparse points, so they are not tried here.)
TEST(LogDeathTest, WarnsOnceWhenAFolderStandsInTheLogsPlace)
{
    ScopedWorkDir workDir;
    fs::create_directory("demo.log");
    EXPECT_EXIT(
        {
            LogMessage("FMOD: Using %s\n", "dummy");
            LogMessage("FMOD: Unpausing...\n");
            std::exit(0);
        },
        testing::ExitedWithCode(0), "^Warning: cannot write .*demo.log: Permission denied\n$");
    EXPECT_TRUE(fs::is_empty("demo.log"));
}

// Written byte for byte, as on every other system: line ends are the messages' own.
TEST(Log, KeepsTheMessagesLineEndsAsTheyAre)
{
    ScopedWorkDir workDir;
    LogMessage("FMOD: Using %s\n", "dummy");
    LogMessage("ESDevILTexture: Loading->%s\r\n", "./data/gris.bmp");
    EXPECT_EQ(Contents("demo.log"),
              "FMOD: Using dummy\nESDevILTexture: Loading->./data/gris.bmp\r\n");
}

}  // namespace
