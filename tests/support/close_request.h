// Sends a window what a window manager sends when the viewer closes it.
#pragma once

// Finds the top-level window with this title on $DISPLAY and sends it a WM_DELETE_WINDOW
// client message. False when no such window exists.
bool SendCloseRequest(const char* windowTitle);
