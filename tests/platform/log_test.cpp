// The log file: one append per message, the 1023-character limit, and the fatal exit.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/log.h"
#include "tests/support/scoped_work_dir.h"

namespace {

std::string ReadLog()
{
    std::ifstream file("demo.log", std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

TEST(Log, AppendsMessagesInCallOrderExactlyAsFormatted)
{
    ScopedWorkDir workDir;
    LogMessage("FMOD: Using %s\n", "dummy");
    LogMessage("ESDevILTexture: Loading->%s\r\n", "./data/gris.bmp");
    LogMessage("FMOD: Stream is openning... waiting %dms\n", 80);
    EXPECT_EQ(ReadLog(),
              "FMOD: Using dummy\n"
              "ESDevILTexture: Loading->./data/gris.bmp\r\n"
              "FMOD: Stream is openning... waiting 80ms\n");
}

TEST(Log, KeepsAtMost1023CharactersOfAMessage)
{
    struct Case {
        size_t length;
        size_t written;
    };
    for (Case c : {Case{1022, 1022}, Case{1023, 1023}, Case{1024, 1023}, Case{5000, 1023}}) {
        ScopedWorkDir workDir;
        std::string message(c.length, 'x');
        message.back() = 'y';
        LogMessage("%s", message.c_str());
        EXPECT_EQ(ReadLog(), message.substr(0, c.written)) << "message of " << c.length;
    }
}

TEST(Log, WritesAPercentSignFromAnArgumentUnchanged)
{
    ScopedWorkDir workDir;
    LogMessage("ESDevILTexture: Loading->%s\r\n", "./data/100%s%d%n.bmp");
    EXPECT_EQ(ReadLog(), "ESDevILTexture: Loading->./data/100%s%d%n.bmp\r\n");
}

TEST(Log, PlacedInADirectoryWritesAndRemovesOnlyThere)
{
    ScopedWorkDir workDir;
    std::filesystem::create_directory("state");
    PlaceLogIn("state");
    LogMessage("FMOD: Using %s\n", "dummy");
    EXPECT_FALSE(std::filesystem::exists("demo.log"));
    EXPECT_TRUE(std::filesystem::exists("state/demo.log"));
    std::ofstream("demo.log") << "a log of the working directory\n";
    RemoveLog();
    EXPECT_FALSE(std::filesystem::exists("state/demo.log"));
    EXPECT_TRUE(std::filesystem::exists("demo.log"));
    PlaceLogIn(".");
}

TEST(FatalErrorDeathTest, LogsTheMessageAndTheSystemTextThenExitsWithCode1)
{
    ScopedWorkDir workDir;
    LogMessage("FMOD: Using %s\n", "dummy");
    EXPECT_EXIT(
        {
            errno = ENOENT;
            FatalError("Cant find %s!", "./data/zelk-zizidi.ogg");
        },
        testing::ExitedWithCode(1), "Cant find ./data/zelk-zizidi.ogg!");
    EXPECT_EQ(ReadLog(), std::string("FMOD: Using dummy\n"
                                     "Cant find ./data/zelk-zizidi.ogg!GetLastError: ") +
                             std::strerror(ENOENT) + "\n");
}

TEST(FatalErrorDeathTest, TakesAFormatWithoutArgument)
{
    ScopedWorkDir workDir;
    EXPECT_EXIT(
        {
            errno = EIO;
            FatalError("FMOD: Init Error!", nullptr);
        },
        testing::ExitedWithCode(1), "FMOD: Init Error!");
    EXPECT_EQ(ReadLog(), std::string("FMOD: Init Error!GetLastError: ") + std::strerror(EIO) + "\n");
}

TEST(FatalErrorDeathTest, ReportsTheSystemTextAsItStoodBeforeTheLogChangedIt)
{
    ScopedWorkDir workDir;
    // The C library refuses a field width beyond int: formatting the message sets errno itself.
    EXPECT_EXIT(
        {
            errno = ENOENT;
            FatalError("Cant find %99999999999s!", "./data/zelk-zizidi.ogg");
        },
        testing::ExitedWithCode(1), "");
    const std::string log = ReadLog();
    const std::string systemLine = std::string("GetLastError: ") + std::strerror(ENOENT) + "\n";
    ASSERT_GE(log.size(), systemLine.size()) << log;
    EXPECT_EQ(log.substr(log.size() - systemLine.size()), systemLine) << log;
}

}  // namespace
