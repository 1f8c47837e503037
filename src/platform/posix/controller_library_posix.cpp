// Elsewhere than on Windows the window library loads no game-controller library of its own.
#include "platform/controller_library.h"

void HoldControllerLibrary() {}
