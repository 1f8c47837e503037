// The show's frames through our GL layer on OpenGL ES 3.0: an 800x600 pbuffer of Mesa's
// surfaceless EGL platform, which needs no display at all.
#include <EGL/egl.h>

#include <cstdio>
#include <vector>

#include "fixedgl/fixedgl.h"
#include "fixedgl/layer_state.h"
#include "facts/show_facts.h"
#include "tests/fixedgl/es_context.h"
#include "tests/fixedgl/show_frames.h"

namespace {

constexpr fixedgl::EsEnum esPackAlignment = 0x0D05;

// ES promises RGBA reads only.
void ReadPbuffer(int width, int height, unsigned char* rgb)
{
    fixedgl::Flush();
    const fixedgl::EsFunctions& es = fixedgl::Layer().es;
    std::vector<unsigned char> rgba(std::size_t(width) * height * 4);
    es.PixelStorei(esPackAlignment, 4);
    es.ReadPixels(0, 0, width, height, fixedgl::esRgba, fixedgl::esUnsignedByte, rgba.data());
    for (std::size_t pixel = 0; pixel < std::size_t(width) * height; ++pixel)
        for (int channel = 0; channel < 3; ++channel)
            rgb[pixel * 3 + channel] = rgba[pixel * 4 + channel];
}

}  // namespace

int main(int argc, char** argv)
{
    std::vector<ShowFrame> frames;
    if (argc < 2 || !ParseShowFrames(argc, argv, 2, frames)) {
        std::fprintf(stderr, "usage: %s directory [name:time:level ...]\n", argv[0]);
        return 2;
    }
    if (!MakeEsContextCurrent(showWidth, showHeight)) {
        std::fprintf(stderr, "cannot make an OpenGL ES 3.0 context through EGL (error 0x%x)\n",
                     static_cast<unsigned>(eglGetError()));
        return 1;
    }
    const int drawn = DrawShowFrames(argv[1], frames, ReadPbuffer);
    // Every call the layer made must have been one ES takes.
    if (const fixedgl::EsEnum error = fixedgl::Layer().es.GetError()) {
        std::fprintf(stderr, "OpenGL ES refused a call of the layer's (error 0x%x)\n", error);
        return 1;
    }
    return drawn;
}
