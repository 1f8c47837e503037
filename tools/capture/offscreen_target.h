// An 800x600 framebuffer object the show draws into, so read-back never depends on the window.
#pragma once

#include <string>
#include <vector>

constexpr int captureWidth = 800;
constexpr int captureHeight = 600;
constexpr int capturePixelBytes = 3;

class OffscreenTarget {
public:
    // Needs a current GL context with GLEW started; the target is not usable until Create.
    // False with a message when the driver offers no complete RGBA + 24-bit depth framebuffer.
    bool Create(std::string& error);
    // Directs all drawing into the target and sets the viewport to its size, which is also the
    // size of the window the show's viewport starts as.
    void Bind();
    // The colour buffer as RGB bytes, rows from the bottom up as GL stores them.
    const std::vector<unsigned char>& ReadPixels();

private:
    unsigned framebuffer = 0;
    unsigned colorBuffer = 0;
    unsigned depthBuffer = 0;
    std::vector<unsigned char> pixels;
};
