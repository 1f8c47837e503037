// A program started with its standard streams closed: they are opened on /dev/null before
// anything else is opened, so no later file (the X connection) can take their numbers, and what
// is printed to standard output still fails, as it did on the closed stream.
#include <gtest/gtest.h>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/console.h"

namespace {

// In a child with 0, 1 and 2 closed: the exit code says what failed, 0 when nothing did.
int RunWithClosedStreams()
{
    close(STDIN_FILENO);
    close(STDOUT_FILENO);
    close(STDERR_FILENO);
    UseStartingConsole();
    struct stat devNull = {};
    if (stat("/dev/null", &devNull) != 0)
        return 1;
    for (int stream = STDIN_FILENO; stream <= STDERR_FILENO; ++stream) {
        struct stat opened = {};
        if (fstat(stream, &opened) != 0 || opened.st_rdev != devNull.st_rdev)
            return 2 + stream;
    }
    const int next = open("/dev/zero", O_RDONLY);
    if (next <= STDERR_FILENO)
        return 5;
    if (write(STDOUT_FILENO, "x", 1) != -1 || errno != EBADF)
        return 6;
    return write(STDERR_FILENO, "x", 1) == 1 ? 0 : 7;
}

TEST(StartingConsole, ClosedStandardStreamsAreOpenedOnDevNullAndOutputStillFails)
{
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0)
        _exit(RunWithClosedStreams());
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0)
        << "1 no /dev/null, 2 to 4 that stream not on it, 5 a later file took a stream's number, "
           "6 a write to standard output went through, 7 one to standard error failed";
}

}  // namespace
