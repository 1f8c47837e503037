// On Linux the standard streams already are the terminal's, or wherever they were sent; one that
// was closed is pointed at /dev/null, or the next file opened (the X connection) would take its
// number, and what is printed would go into that file.
#include "platform/console.h"

#include <fcntl.h>
#include <unistd.h>

void UseStartingConsole()
{
    for (int stream = STDIN_FILENO; stream <= STDERR_FILENO; ++stream) {
        if (fcntl(stream, F_GETFD) >= 0)
            continue;
        const int nothing = open("/dev/null", stream == STDIN_FILENO ? O_RDONLY : O_WRONLY);
        if (nothing >= 0 && nothing != stream) {
            dup2(nothing, stream);
            close(nothing);
        }
    }
}
