// In the browser the page's own loop runs the show: one call per animation frame, each drawing
// and showing one frame, where a desktop program loops by itself.
#pragma once

#include <functional>

// Calls step once per animation frame of the page from now on, until it returns false; swaps in
// the meantime show the frame as the call returns instead of waiting for the next animation
// frame, as swaps outside it do (the loading screen's). Returns at once.
void RunFramesFromBrowser(std::function<bool()> step);
