// A whole write as pieces, each after poll() says the pipe has room.
#include "programs/capture/pipe_write.h"

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace {

// How often a waiting write asks whether to give up.
constexpr int pollMilliseconds = 100;

}  // namespace

bool MakeNonBlocking(int output)
{
    const int flags = fcntl(output, F_GETFL);
    return flags >= 0 && fcntl(output, F_SETFL, flags | O_NONBLOCK) == 0;
}

PipeWriteOutcome WriteWhole(int output, const unsigned char* bytes, size_t size,
                            const GiveUpTest& giveUp, int& systemError)
{
    size_t written = 0;
    while (written < size) {
        const ssize_t count = write(output, bytes + written, size - written);
        if (count > 0) {
            written += size_t(count);
            continue;
        }
        if (count < 0 && errno != EAGAIN && errno != EWOULDBLOCK && errno != EINTR) {
            systemError = errno;
            return PipeWriteOutcome::failed;
        }
        if (giveUp && giveUp())
            return PipeWriteOutcome::gaveUp;
        pollfd room{output, POLLOUT, 0};
        poll(&room, 1, pollMilliseconds);
    }
    return PipeWriteOutcome::written;
}
