// The show's frames through the desktop GL: the show's window on $DISPLAY, read from its back
// buffer.
#include <GL/glew.h>

#include <cstdio>

#include "tests/fixedgl/show_frames.h"
#include "tests/support/gl_test_window.h"

namespace {

void ReadBackBuffer(int width, int height, unsigned char* rgb)
{
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, rgb);
}

}  // namespace

int main(int argc, char** argv)
{
    std::vector<ShowFrame> frames;
    if (argc < 2 || !ParseShowFrames(argc, argv, 2, frames)) {
        std::fprintf(stderr, "usage: %s directory [name:time:level ...]\n", argv[0]);
        return 2;
    }
    if (!OpenTestWindow()) {
        std::fprintf(stderr, "cannot open the show's window on $DISPLAY\n");
        return 1;
    }
    return DrawShowFrames(argv[1], frames, ReadBackBuffer);
}
