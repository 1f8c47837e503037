// Opens the show's window for tests that draw: a real GL context on $DISPLAY (Xvfb in the suite).
#pragma once

// Opens the 800x600 full-screen window through the window module and starts GLEW. Returns false
// when there is no display or GLEW cannot start. Call once per test program.
bool OpenTestWindow();
