// The game-controller library the window library loads and unloads by itself, held loaded for
// the whole run.
#pragma once

// Call before the window library starts. On Windows, Wine's XInput ends its device thread when
// it is unloaded and can unmap its code before that thread has returned, which crashes the
// process as the window library shuts down; a library never unloaded keeps its thread until the
// process ends. Nothing to do elsewhere.
void HoldControllerLibrary();
