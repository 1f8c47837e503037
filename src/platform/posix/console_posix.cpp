// On Linux the standard streams already are the terminal's, or wherever they were sent; one that
// was closed is pointed at /dev/null, or the next file opened (the X connection) would take its
// number, and what is printed would go into that file. Standard output is opened for reading:
// what the program prints there then fails, as on the closed stream, so that it is reported
// rather than lost (the user asked for --help, say, and got nothing); errors still vanish quietly
// into a standard error that was closed.
#include "platform/console.h"

#include <fcntl.h>
#include <unistd.h>

void UseStartingConsole()
{
    for (int stream = STDIN_FILENO; stream <= STDERR_FILENO; ++stream) {
        if (fcntl(stream, F_GETFD) >= 0)
            continue;
        const int nothing = open("/dev/null", stream == STDERR_FILENO ? O_WRONLY : O_RDONLY);
        if (nothing >= 0 && nothing != stream) {
            dup2(nothing, stream);
            close(nothing);
        }
    }
}
