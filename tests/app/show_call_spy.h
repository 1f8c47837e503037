// Watches the show's frame pass from inside this test program: the program defines glClear,
// glfwSwapBuffers and glfwGetKey itself, so the show's calls come here first, are noted, and go
// on to the real libraries.
#pragma once

#include <functional>
#include <string>
#include <vector>

struct ShowCallSpy {
    // In call order: "draw" for each clear of colour and depth alone, which opens every frame the
    // frame pass draws (the scene's own clears add stencil or clear depth only), "show" for each
    // swap.
    std::vector<std::string> calls;
    // Runs at each swap while the frame to be shown is still in the back buffer.
    std::function<void()> beforeShow;
    // Escape reads as held down, whatever the keyboard does.
    bool escapeDown = false;
};

extern ShowCallSpy showCallSpy;
