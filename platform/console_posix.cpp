// On Linux the standard streams already are the terminal's, or wherever they were sent.
#include "platform/console.h"

void UseStartingConsole()
{
}
