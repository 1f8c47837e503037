// The show's single-window calls in the browser: the window is the page's canvas, which the page
// sizes to the browser window in device pixels, with a WebGL 2 context; the clock is the page's,
// which stands still until the viewer starts the show and while the page is hidden. Keys belong
// to the browser: Escape leaves full screen there and does not end the show.
#include "platform/window.h"

#include <emscripten.h>
#include <emscripten/html5.h>

#include <cstdlib>
#include <string>
#include <utility>

#include "fixedgl/fixedgl.h"
#include "platform/web/back_buffer_web.h"
#include "platform/log.h"
#include "platform/web/browser_frames_web.h"

namespace glfw2 {

namespace {

constexpr const char* canvas = "#canvas";

// clang-format off
EM_JS(double, PageClock, (), {
    return Module.zizidi.clock.now();
});

EM_JS(void, SetPageClock, (double seconds), {
    Module.zizidi.clock.set(seconds);
});

EM_JS(void, SetPageTitle, (const char* title), {
    document.title = UTF8ToString(title);
});

EM_JS(void, NoteFrameShown, (), {
    Module.zizidi.frameShown();
});

EM_ASYNC_JS(void, AwaitAnimationFrame, (), {
    await new Promise((resolve) => requestAnimationFrame(resolve));
});
// clang-format on

struct PageWindow {
    EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = 0;
    bool open = false;
    BackBuffer backBuffer;
    // The canvas's size as of the last swap.
    int width = 0, height = 0;
    bool framebufferChanged = false;
    std::function<void()> beforeSwap;
    std::string lastError;
    // Set while the page's loop calls the frames.
    std::function<bool()> frameStep;
    // The browser gave a lost context back; it is made again before the loop's next frame.
    bool contextRestored = false;
    std::function<void()> afterRestore;
};

PageWindow page;

void CanvasSize(int* width, int* height)
{
    emscripten_get_canvas_element_size(canvas, width, height);
}

// A new canvas size (the browser window resized or turned, moved to a screen of another pixel
// ratio) takes effect at the next frame, as a desktop's resize does.
void FollowCanvasSize()
{
    int width = 0, height = 0;
    CanvasSize(&width, &height);
    if (width == page.width && height == page.height)
        return;
    page.width = width;
    page.height = height;
    page.backBuffer.Resize(width, height);
    page.framebufferChanged = true;
}

// Handled, so that the browser may give the context back; the page says so if it does not.
EM_BOOL KeepLostContext(int, const void*, void*)
{
    LogMessage("WebGL: the browser took the context away\n");
    return EM_TRUE;
}

EM_BOOL NoteRestoredContext(int, const void*, void*)
{
    page.contextRestored = true;
    return EM_TRUE;
}

void RemakeContext()
{
    page.contextRestored = false;
    page.backBuffer.Remake();
    if (const char* problem = fixedgl::Restore()) {
        LogMessage("WebGL: the context came back, but %s\n", problem);
        return;
    }
    if (page.afterRestore)
        page.afterRestore();
    LogMessage("WebGL: the context is back, and everything drawn with is made again\n");
}

void StepFrame(void*)
{
    if (page.contextRestored)
        RemakeContext();
    if (!page.frameStep())
        emscripten_cancel_main_loop();
}

}  // namespace

bool Init()
{
    return true;
}

const char* LastError()
{
    return page.lastError.c_str();
}

std::vector<Monitor> Monitors()
{
    Monitor screen;
    screen.name = "screen";
    emscripten_get_screen_size(&screen.width, &screen.height);
    return {screen};
}

bool ChooseMonitor(int number)
{
    return number == 0 || number == 1;
}

bool OpenWindow(int, int, int, int, int, int, int, int, int)
{
    if (page.open)
        return false;
    EmscriptenWebGLContextAttributes attributes;
    emscripten_webgl_init_context_attributes(&attributes);
    attributes.majorVersion = 2;
    attributes.minorVersion = 0;
    // The back buffer holds alpha and depth; the canvas is only ever copied onto, opaque.
    attributes.alpha = EM_FALSE;
    attributes.depth = EM_FALSE;
    attributes.stencil = EM_FALSE;
    attributes.antialias = EM_FALSE;
    attributes.premultipliedAlpha = EM_FALSE;
    page.context = emscripten_webgl_create_context(canvas, &attributes);
    if (page.context <= 0) {
        page.lastError = "this browser cannot give the page a WebGL 2 context";
        return false;
    }
    emscripten_webgl_make_context_current(page.context);
    emscripten_set_webglcontextlost_callback(canvas, nullptr, EM_TRUE, KeepLostContext);
    emscripten_set_webglcontextrestored_callback(canvas, nullptr, EM_TRUE, NoteRestoredContext);
    page.open = true;
    page.width = page.height = 0;
    FollowCanvasSize();
    page.framebufferChanged = false;
    return true;
}

void SetWindowTitle(const char* title)
{
    SetPageTitle(title);
}

void Disable(int) {}

// The browser shows a page's frames at its display's rate.
void SwapInterval(int) {}

void SetTime(double seconds)
{
    SetPageClock(seconds);
}

double GetTime()
{
    return PageClock();
}

void SwapBuffers()
{
    if (!page.open)
        return;
    if (page.beforeSwap)
        page.beforeSwap();
    // The layer draws what it has batched only when asked or when its state changes.
    fixedgl::Flush();
    page.backBuffer.Present();
    NoteFrameShown();
    FollowCanvasSize();
    // Outside the page's loop the caller goes on drawing at once: the browser shows this frame
    // while the caller waits for the next.
    if (!page.frameStep)
        AwaitAnimationFrame();
}

// A lost WebGL context is the browser's to give back, not the end of a display: the page goes on.
void SetDisplayLostHandler(DisplayLostHandler) {}

void SetBeforeSwap(std::function<void()> paint)
{
    page.beforeSwap = std::move(paint);
}

void GetFramebufferSize(int* width, int* height)
{
    *width = page.open ? page.width : 0;
    *height = page.open ? page.height : 0;
}

bool TakeFramebufferChange()
{
    return std::exchange(page.framebufferChanged, false);
}

int GetKey(int)
{
    return 0;
}

int WasKeyPressed(int)
{
    return 0;
}

int GetWindowParam(int param)
{
    return param == OPENED && page.open;
}

// The canvas and its context stay, so the last frame shown stays on the page.
void Terminate()
{
    page.open = false;
    page.beforeSwap = nullptr;
}

}  // namespace glfw2

void SetContextRestoredHandler(std::function<void()> restored)
{
    glfw2::page.afterRestore = std::move(restored);
}

void RunFramesFromBrowser(std::function<bool()> step)
{
    glfw2::page.frameStep = std::move(step);
    emscripten_set_main_loop_arg(glfw2::StepFrame, nullptr, 0, EM_FALSE);
}
