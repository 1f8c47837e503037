// Escape's state from the X server's keymap, on the window library's own display connection.
#include "platform/escape_key.h"

#include <GLFW/glfw3.h>
#define GLFW_EXPOSE_NATIVE_X11
#include <GLFW/glfw3native.h>
#include <X11/keysym.h>

bool EscapeDownOnKeyboard()
{
    Display* display = glfwGetX11Display();
    if (!display)
        return false;
    const KeyCode code = XKeysymToKeycode(display, XK_Escape);
    char keys[32] = {};
    XQueryKeymap(display, keys);
    return code != 0 && (keys[code / 8] & (1 << (code % 8))) != 0;
}
