// In the browser the page's own loop runs the show: one call per animation frame, each drawing
// and showing one frame, where a desktop program loops by itself.
#pragma once

#include <functional>

// Calls step once per animation frame of the page from now on, until it returns false; swaps in
// the meantime show the frame as the call returns instead of waiting for the next animation
// frame, as swaps outside it do (the loading screen's). Returns at once.
void RunFramesFromBrowser(std::function<bool()> step);

// Called once the WebGL context the browser took away is back and the GL layer and back buffer
// are made again on it, before the next frame of the page's loop: to upload the textures again.
// Until then the frames draw into nothing, the clock and music going on.
void SetContextRestoredHandler(std::function<void()> restored);
