// The log on Linux by what stands in its place when the show starts: nothing, a previous log,
// links, a directory, a FIFO, a device, a file that cannot grow.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include "platform/log.h"
#include "tests/support/scoped_work_dir.h"

namespace {

namespace fs = std::filesystem;

std::string ReadFile(const char* path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

std::string ReadLog()
{
    return ReadFile("demo.log");
}

// What "demo.log" is when the show starts decides what happens to it: a regular file or a
// symbolic link is removed (never what the link points to) and a fresh log written; anything
// else is left alone and the viewer is warned once, on stderr, with the whole path. Nothing is
// ever written through a link, into a FIFO or onto a device, and nothing waits on a FIFO.
TEST(LogDeathTest, TheLogFileByWhatDemoLogIs)
{
    struct Case {
        const char* what;
        void (*arrange)();
        bool removedAtStart;  // RemoveLog runs first, as at the show's start
        const char* warning;  // null: none, and the log holds both messages
        void (*expectAfter)();
    };
    static constexpr rlim_t fileSizeLimit = 1000;
    const auto keptTarget = [] { EXPECT_EQ(ReadFile("target.txt"), "kept\n"); };
    const auto untouched = [] {};
    const Case cases[] = {
        {"nothing", [] {}, true, nullptr, untouched},
        {"a previous log", [] { std::ofstream("demo.log") << "old\n"; }, true, nullptr, untouched},
        {"a link to a regular file",
         [] {
             std::ofstream("target.txt") << "kept\n";
             fs::create_symlink("target.txt", "demo.log");
         },
         true, nullptr, keptTarget},
        {"a dangling link",
         [] {
             fs::create_directory("elsewhere");
             fs::create_symlink("elsewhere/new.log", "demo.log");
         },
         true, nullptr, [] { EXPECT_FALSE(fs::exists("elsewhere/new.log")); }},
        {"a link to /dev/null", [] { fs::create_symlink("/dev/null", "demo.log"); }, true, nullptr,
         [] { EXPECT_TRUE(fs::is_character_file("/dev/null")); }},
        {"a link to a directory",
         [] {
             fs::create_directory("elsewhere");
             fs::create_symlink("elsewhere", "demo.log");
         },
         true, nullptr, [] { EXPECT_TRUE(fs::is_empty("elsewhere")); }},
        {"a link made after the start",
         [] {
             std::ofstream("target.txt") << "kept\n";
             fs::create_symlink("target.txt", "demo.log");
         },
         false, "a symbolic link is in its place", keptTarget},
        {"a directory",
         [] {
             fs::create_directory("demo.log");
             std::ofstream("demo.log/keep") << "kept\n";
         },
         true, "Is a directory", [] { EXPECT_EQ(ReadFile("demo.log/keep"), "kept\n"); }},
        {"a FIFO with no reader", [] { mkfifo("demo.log", 0644); }, true, "not a regular file",
         [] { EXPECT_TRUE(fs::is_fifo("demo.log")); }},
        {"a device", [] { mknod("demo.log", S_IFCHR | 0644, makedev(1, 3)); }, true,
         "not a regular file", [] { EXPECT_TRUE(fs::is_character_file("demo.log")); }},
        // A file size limit stands in for a full disk: the write itself fails. It holds for
        // standard error too, which the short warning stays within.
        {"a log the system lets grow no further",
         [] {
             std::ofstream("demo.log") << std::string(fileSizeLimit, 'x');
             std::signal(SIGXFSZ, SIG_IGN);
             const rlimit limit{fileSizeLimit, fileSizeLimit};
             setrlimit(RLIMIT_FSIZE, &limit);
         },
         false, "File too large", untouched},
    };
    for (const Case& c : cases) {
        if (std::string(c.what) == "a device" && geteuid() != 0)
            continue;  // only root makes device nodes
        ScopedWorkDir workDir;
        const std::string fullPath = workDir.path() + "/demo.log";
        // The child's stderr is matched as a whole: the warning once, or nothing.
        const std::string stderrText =
            c.warning ? "^Warning: cannot write " + fullPath + ": " + c.warning + "\n$" : "^$";
        EXPECT_EXIT(
            {
                c.arrange();
                if (c.removedAtStart)
                    RemoveLog();
                LogMessage("FMOD: Using %s\n", "dummy");
                LogMessage("FMOD: Unpausing...\n");
                std::exit(0);
            },
            testing::ExitedWithCode(0), stderrText)
            << c.what;
        if (!c.warning) {
            EXPECT_TRUE(fs::is_regular_file(fs::symlink_status("demo.log"))) << c.what;
            EXPECT_EQ(ReadLog(), "FMOD: Using dummy\nFMOD: Unpausing...\n") << c.what;
        }
        c.expectAfter();
    }
}

}  // namespace
