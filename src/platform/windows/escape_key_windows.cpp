// Escape's state from the system's asynchronous keyboard state.
#include "platform/escape_key.h"

#include <windows.h>

bool EscapeDownOnKeyboard()
{
    return (GetAsyncKeyState(VK_ESCAPE) & 0x8000) != 0;
}
