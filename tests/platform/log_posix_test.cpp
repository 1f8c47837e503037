// The log's warning on Linux, for what stands in the log's place there: a directory, a link to a
// full device.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/log.h"
#include "tests/support/scoped_work_dir.h"

namespace {

// A log that cannot be written costs the log, not the show, and the viewer hears of it once.
TEST(LogDeathTest, WarnsOnceOnStandardErrorWhenTheLogCannotBeWritten)
{
    struct Case {
        const char* what;
        void (*arrange)();
        const char* warning;
    };
    const Case cases[] = {
        {"a directory in its place", [] { mkdir("demo.log", 0755); },
         "Warning: cannot write demo.log: Is a directory\n"},
        {"a full disk", [] { symlink("/dev/full", "demo.log"); },
         "Warning: cannot write demo.log: No space left on device\n"},
    };
    for (const Case& c : cases) {
        ScopedWorkDir workDir;
        c.arrange();
        // The child's stderr is matched as a whole: the warning once, nothing else.
        EXPECT_EXIT(
            {
                LogMessage("FMOD: Using %s\n", "dummy");
                LogMessage("FMOD: Unpausing...\n");
                std::exit(0);
            },
            testing::ExitedWithCode(0), std::string("^") + c.warning + "$")
            << c.what;
    }
}

}  // namespace
