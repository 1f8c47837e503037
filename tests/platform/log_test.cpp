// The log file: one append per message, the 1023-character limit, the warning when it cannot be
// written, the removal at start, and the fatal exit.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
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
    EXPECT_EQ(ReadLog(), "FMOD: Using dummy\n"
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

// The fatal exit reports the error of the call that failed, passed in by the caller, whatever
// errno holds by then; "none" when no system call failed. The reason line follows when given.
TEST(FatalErrorDeathTest, LogsTheMessageTheFailedCallsErrorAndTheReasonThenExitsWithCode1)
{
    struct Case {
        // None for the call that has no cause to tell.
        std::optional<FatalCause> cause;
        const char* format;
        const char* argument;
        std::string log;
        const char* standardError;
    };
    const std::string musicPath = "./data/zelk-zizidi.ogg";
    const std::string notVorbis = "Music: cannot play " + musicPath + ": not Ogg Vorbis\n";
    const std::string noDevice = "Sound device: No available audio device (driver: alsa)\n";
    const Case cases[] = {
        {FatalCause{ENOENT, nullptr}, "Cant find %s!", musicPath.c_str(),
         "Cant find " + musicPath + "!GetLastError: " + std::strerror(ENOENT) + "\n",
         "Cant find ./data/zelk-zizidi.ogg!\n"},
        {FatalCause{0, notVorbis.c_str()}, "Cant find %s!", musicPath.c_str(),
         "Cant find " + musicPath + "!GetLastError: none\n" + notVorbis,
         "Cant find ./data/zelk-zizidi.ogg!\nMusic: cannot play"},
        {FatalCause{0, noDevice.c_str()}, "FMOD: Init Error!", nullptr,
         "FMOD: Init Error!GetLastError: none\n" + noDevice, "FMOD: Init Error!\nSound device"},
        {std::nullopt, "Error: %s\n", "Missing GL version",
         "Error: Missing GL version\nGetLastError: none\n", "Error: Missing GL version\n"},
    };
    for (const Case& c : cases) {
        ScopedWorkDir workDir;
        // An earlier message, written so that it stays one line where a death test's child runs
        // the test again up to its death (Windows).
        std::ofstream("demo.log", std::ios::binary) << "FMOD: Using dummy\n";
        EXPECT_EXIT(
            {
                errno = EAGAIN;  // left over from some unrelated call
                if (c.cause)
                    FatalError(*c.cause, c.format, c.argument);
                FatalError(c.format, c.argument);
            },
            testing::ExitedWithCode(1), c.standardError);
        EXPECT_EQ(ReadLog(), "FMOD: Using dummy\n" + c.log);
    }
}

TEST(Log, RemoveLogRemovesOnlyARegularFile)
{
    ScopedWorkDir workDir;
    LogMessage("FMOD: Using %s\n", "dummy");
    RemoveLog();
    EXPECT_FALSE(std::filesystem::exists("demo.log")) << "the previous run's log";
    RemoveLog();  // nothing there: no error

    std::filesystem::create_directory("demo.log");
    std::ofstream("demo.log/keep") << "kept";
    RemoveLog();
    EXPECT_TRUE(std::filesystem::is_directory("demo.log"));
    EXPECT_TRUE(std::filesystem::exists("demo.log/keep"));
}

// With no place at all for the log (no home directory), nothing is written anywhere and the
// viewer is told why, once.
TEST(LogDeathTest, WithNoPlaceForTheLogWritesNothingAndSaysWhy)
{
    ScopedWorkDir workDir;
    EXPECT_EXIT(
        {
            PlaceLogNowhere("no home directory");
            RemoveLog();
            LogMessage("FMOD: Using %s\n", "dummy");
            LogMessage("FMOD: Unpausing...\n");
            std::exit(0);
        },
        testing::ExitedWithCode(0), "^Warning: cannot write demo.log: no home directory\n$");
    EXPECT_TRUE(std::filesystem::is_empty(workDir.path()));
}

TEST(FatalErrorDeathTest, ReportsTheFailedCallsErrorWhateverTheLogsOwnCallsDoToErrno)
{
    ScopedWorkDir workDir;
    // The C library refuses a field width beyond int: formatting the message sets errno itself.
    // Put together at run time, as the compiler refuses such a format where it sees it.
    const std::string overwideFormat = "Cant find %" + std::string(11, '9') + "s!";
    EXPECT_EXIT(
        { FatalError(FatalCause{ENOENT}, overwideFormat.c_str(), "./data/zelk-zizidi.ogg"); },
        testing::ExitedWithCode(1), "");
    const std::string log = ReadLog();
    const std::string systemLine = std::string("GetLastError: ") + std::strerror(ENOENT) + "\n";
    ASSERT_GE(log.size(), systemLine.size()) << log;
    EXPECT_EQ(log.substr(log.size() - systemLine.size()), systemLine) << log;
}

}  // namespace
