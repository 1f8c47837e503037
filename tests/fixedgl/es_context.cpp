// An OpenGL ES 3.0 context through EGL's surfaceless platform.
#include "tests/fixedgl/es_context.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>

namespace {

// Only a successful open is kept in the static, so later calls reuse one initialized display,
// while a failed attempt is tried afresh on the next call.
EGLDisplay OpenDisplay()
{
    static EGLDisplay display = EGL_NO_DISPLAY;
    if (display != EGL_NO_DISPLAY)
        return display;
    // The EXT entry point belongs to an EGL extension, so it is looked up at run time and tested
    // for null before the call.
    const auto getPlatformDisplay = reinterpret_cast<PFNEGLGETPLATFORMDISPLAYEXTPROC>(
        eglGetProcAddress("eglGetPlatformDisplayEXT"));
    if (!getPlatformDisplay)
        return EGL_NO_DISPLAY;
    EGLDisplay opened =
        getPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr);
    if (opened == EGL_NO_DISPLAY || !eglInitialize(opened, nullptr, nullptr))
        return EGL_NO_DISPLAY;
    display = opened;
    return display;
}

}  // namespace

bool MakeEsContextCurrent(int width, int height)
{
    // These outlive the call so that the next one can destroy what this one made. They change only
    // at the end, so a false return leaves them naming the last pair that succeeded.
    static EGLContext previous = EGL_NO_CONTEXT;
    static EGLSurface previousSurface = EGL_NO_SURFACE;
    EGLDisplay display = OpenDisplay();
    if (display == EGL_NO_DISPLAY)
        return false;
    // eglChooseConfig treats the colour, depth and stencil sizes as minimums, and EGL_NONE ends
    // the list.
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
    const EGLint surfaceSize[] = {EGL_WIDTH, width, EGL_HEIGHT, height, EGL_NONE};
    EGLSurface surface = eglCreatePbufferSurface(display, config, surfaceSize);
    // The API is bound before eglCreateContext, which makes a context for whichever API is bound
    // at that moment.
    if (surface == EGL_NO_SURFACE || !eglBindAPI(EGL_OPENGL_ES_API))
        return false;
    const EGLint version[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_CONTEXT_MINOR_VERSION, 0, EGL_NONE};
    EGLContext context = eglCreateContext(display, config, EGL_NO_CONTEXT, version);
    if (context == EGL_NO_CONTEXT || !eglMakeCurrent(display, surface, surface, context))
        return false;
    // The old pair goes only once the new context is current. EGL puts off destroying a context
    // that is still current, so the old objects would otherwise linger. On the first call there is
    // nothing to destroy.
    if (previous != EGL_NO_CONTEXT) {
        eglDestroyContext(display, previous);
        eglDestroySurface(display, previousSurface);
    }
    previous = context;
    previousSurface = surface;
    return true;
}
