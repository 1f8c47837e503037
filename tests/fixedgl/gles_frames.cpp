// The show's frames through our GL layer on OpenGL ES 3.0: an 800x600 pbuffer of Mesa's
// surfaceless EGL platform, which needs no display at all.
#include <EGL/egl.h>
#include <EGL/eglext.h>

#include <cstdio>
#include <vector>

#include "fixedgl/fixedgl.h"
#include "fixedgl/layer_state.h"
#include "facts/show_facts.h"
#include "tests/fixedgl/show_frames.h"

namespace {

constexpr fixedgl::EsEnum esPackAlignment = 0x0D05;

// The show's window: RGBA with 24 depth bits, here as a pbuffer of the show's size.
bool MakeEsContextCurrent()
{
    const auto getPlatformDisplay = reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(
        eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (!getPlatformDisplay)
        return false;
    EGLDisplay display =
        getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (display == EGL_NO_DISPLAY || !eglInitialize(display, nullptr, nullptr))
        return false;
    const EGLint configWanted[] = {EGL_SURFACE_TYPE,
                                   EGL_PBUFFER_BIT,
                                   EGL_RENDERABLE_TYPE,
                                   EGL_OPENGL_ES3_BIT,
                                   EGL_RED_SIZE,
                                   8,
                                   EGL_GREEN_SIZE,
                                   8,
                                   EGL_BLUE_SIZE,
                                   8,
                                   EGL_ALPHA_SIZE,
                                   8,
                                   EGL_DEPTH_SIZE,
                                   24,
                                   EGL_STENCIL_SIZE,
                                   8,
                                   EGL_NONE};
    EGLConfig config;
    EGLint configCount = 0;
    if (!eglChooseConfig(display, configWanted, &config, 1, &configCount) || configCount < 1)
        return false;
    const EGLint surfaceSize[] = {EGL_WIDTH, showWidth, EGL_HEIGHT, showHeight, EGL_NONE};
    EGLSurface surface = eglCreatePbufferSurface(display, config, surfaceSize);
    if (surface == EGL_NO_SURFACE || !eglBindAPI(EGL_OPENGL_ES_API))
        return false;
    const EGLint version[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 0, EGL_NONE};
    EGLContext context = eglCreateContext(display, config, EGL_NO_CONTEXT, version);
    return context != EGL_NO_CONTEXT && eglMakeCurrent(display, surface, surface, context);
}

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
    if (!MakeEsContextCurrent()) {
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
