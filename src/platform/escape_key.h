// Whether Escape is down on the keyboard right now, asked of the system rather than of a window:
// a key held since before the window appeared sends that window no press.
#pragma once

// False when the system cannot tell.
bool EscapeDownOnKeyboard();
