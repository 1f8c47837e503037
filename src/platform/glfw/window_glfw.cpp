// Maps the show's single-window calls onto GLFW 3. A close request only marks the window closed
// and hides it: the context lives until Terminate, so drawing that follows a close stays harmless.
#include "platform/window.h"

#include <GLFW/glfw3.h>

#include <cstdlib>
#include <string>
#include <utility>

#include "platform/controller_library.h"
#include "platform/display_watch.h"
#include "platform/escape_key.h"

namespace glfw2 {

namespace {

// Everything the mapping keeps between calls. The window's event callbacks reach it through the
// window's user pointer; the calls, which name no window, and the library's error callback,
// which gets none, reach the one instance below.
struct WindowMapping {
    bool initialised = false;
    // The monitor the next OpenWindow uses, as ChooseMonitor numbers them; 0 leaves it open.
    int chosenMonitor = 0;
    std::string lastError;
    GLFWwindow* window = nullptr;
    // Latched from the events until taken, so that what happens between two polls counts.
    bool escapePressed = false;
    bool framebufferChanged = false;
    std::function<void()> beforeSwap;
    DisplayLostHandler displayLost;
};

WindowMapping mapping;

WindowMapping& MappingOf(GLFWwindow* window)
{
    return *static_cast<WindowMapping*>(glfwGetWindowUserPointer(window));
}

void NoteError(int, const char* description)
{
    mapping.lastError = description ? description : "";
}

// Presses are latched from the events, so a tap that ends before the next poll still counts.
void NoteKey(GLFWwindow* window, int key, int, int action, int)
{
    if (key == GLFW_KEY_ESCAPE && action == GLFW_PRESS)
        MappingOf(window).escapePressed = true;
}

void NoteFramebufferSize(GLFWwindow* window, int, int)
{
    MappingOf(window).framebufferChanged = true;
}

void NoteContentScale(GLFWwindow* window, float, float)
{
    MappingOf(window).framebufferChanged = true;
}

// The chosen monitor, or the primary one when none was chosen; null when it is gone.
GLFWmonitor* MonitorToFill()
{
    if (mapping.chosenMonitor == 0)
        return glfwGetPrimaryMonitor();
    int count = 0;
    GLFWmonitor** monitors = glfwGetMonitors(&count);
    return mapping.chosenMonitor <= count ? monitors[mapping.chosenMonitor - 1] : nullptr;
}

// Centres the window on the chosen monitor's work area, then shows it.
void ShowCentredOnChosenMonitor()
{
    int areaX = 0, areaY = 0, areaWidth = 0, areaHeight = 0, width = 0, height = 0;
    glfwGetMonitorWorkarea(MonitorToFill(), &areaX, &areaY, &areaWidth, &areaHeight);
    glfwGetWindowSize(mapping.window, &width, &height);
    glfwSetWindowPos(mapping.window, areaX + (areaWidth - width) / 2,
                     areaY + (areaHeight - height) / 2);
    glfwShowWindow(mapping.window);
}

// A closed full-screen window would otherwise stand frozen, holding the video mode, until the
// program ends; a windowed one leaves too, for the same look.
void LeaveTheScreen()
{
    int width = 0, height = 0;
    glfwGetWindowSize(mapping.window, &width, &height);
    if (glfwGetWindowMonitor(mapping.window))
        glfwSetWindowMonitor(mapping.window, nullptr, 0, 0, width, height, GLFW_DONT_CARE);
    glfwHideWindow(mapping.window);
}

// The connection is gone, so nothing more may be asked of the library: it is left as it is.
void EndForBrokenConnection()
{
    mapping.window = nullptr;
    mapping.initialised = false;
    if (mapping.displayLost)
        mapping.displayLost("the connection to the display broke");
    std::_Exit(1);
}

[[noreturn]] void EndForDestroyedWindow()
{
    Terminate();
    if (mapping.displayLost)
        mapping.displayLost("the window was destroyed");
    std::_Exit(1);
}

bool IsOpen()
{
    return mapping.initialised && mapping.window && !glfwWindowShouldClose(mapping.window);
}

int BitsOrDontCare(int bits)
{
    return bits > 0 ? bits : GLFW_DONT_CARE;
}

#ifndef _WIN32
// GLFW 3.4's init hint for the window system and its value for X11, which 3.3's header lacks.
constexpr int platformHint = 0x00050003;
constexpr int x11Platform = 0x00060004;
#ifdef GLFW_PLATFORM
static_assert(platformHint == GLFW_PLATFORM && x11Platform == GLFW_PLATFORM_X11);
#endif

// GLFW 3.4 picks Wayland where it can, with EGL contexts, from which GLEW's GLX build cannot load
// the GL functions; on X11 (XWayland on a Wayland desktop) it can. GLFW 3.3 knows X11 only and
// would take the hint for an error, so it is asked of a library that knows it.
void AskForX11()
{
    int major = 0;
    int minor = 0;
    int revision = 0;
    glfwGetVersion(&major, &minor, &revision);
    if (major > 3 || (major == 3 && minor >= 4))
        glfwInitHint(platformHint, x11Platform);
}
#endif

}  // namespace

bool Init()
{
    glfwSetErrorCallback(NoteError);
    if (!mapping.initialised) {
        HoldControllerLibrary();
#ifndef _WIN32
        AskForX11();
#endif
        mapping.initialised = glfwInit() == GLFW_TRUE;
    }
    return mapping.initialised;
}

const char* LastError()
{
    return mapping.lastError.c_str();
}

std::vector<Monitor> Monitors()
{
    std::vector<Monitor> list;
    if (!mapping.initialised)
        return list;
    int count = 0;
    GLFWmonitor** monitors = glfwGetMonitors(&count);
    for (int i = 0; i < count; ++i) {
        Monitor monitor;
        const char* name = glfwGetMonitorName(monitors[i]);
        monitor.name = name ? name : "";
        if (const GLFWvidmode* mode = glfwGetVideoMode(monitors[i])) {
            monitor.width = mode->width;
            monitor.height = mode->height;
            monitor.refreshRate = mode->refreshRate;
        }
        glfwGetMonitorPos(monitors[i], &monitor.x, &monitor.y);
        list.push_back(monitor);
    }
    return list;
}

bool ChooseMonitor(int number)
{
    int count = 0;
    if (mapping.initialised)
        glfwGetMonitors(&count);
    if (number < 0 || number > count)
        return false;
    mapping.chosenMonitor = number;
    return true;
}

bool OpenWindow(int width, int height, int redBits, int greenBits, int blueBits, int alphaBits,
                int depthBits, int stencilBits, int mode)
{
    if (!mapping.initialised || mapping.window)
        return false;

    glfwDefaultWindowHints();
    glfwWindowHint(GLFW_RED_BITS, BitsOrDontCare(redBits));
    glfwWindowHint(GLFW_GREEN_BITS, BitsOrDontCare(greenBits));
    glfwWindowHint(GLFW_BLUE_BITS, BitsOrDontCare(blueBits));
    glfwWindowHint(GLFW_ALPHA_BITS, BitsOrDontCare(alphaBits));
    glfwWindowHint(GLFW_DEPTH_BITS, depthBits);
    glfwWindowHint(GLFW_STENCIL_BITS, stencilBits);
    glfwWindowHint(GLFW_DOUBLEBUFFER, GLFW_TRUE);
    // A window placed on a chosen monitor appears once it is there.
    const bool placed = mode == WINDOW && mapping.chosenMonitor != 0;
    glfwWindowHint(GLFW_VISIBLE, mode == HIDDEN || placed ? GLFW_FALSE : GLFW_TRUE);
    // On a scaled desktop the window keeps the size it looks at 100 %; its framebuffer grows.
    glfwWindowHint(GLFW_SCALE_TO_MONITOR, mode == WINDOW ? GLFW_TRUE : GLFW_FALSE);

    const bool fullScreen = mode == FULLSCREEN || mode == DESKTOP;
    GLFWmonitor* monitor = fullScreen ? MonitorToFill() : nullptr;
    if ((fullScreen || placed) && !MonitorToFill()) {
        mapping.lastError = mapping.chosenMonitor != 0
                                ? "monitor " + std::to_string(mapping.chosenMonitor) + " is gone"
                                : "no monitor to fill";
        return false;
    }
    if (mode == DESKTOP) {
        // Asking for exactly the current mode is what keeps the library from switching it.
        const GLFWvidmode* current = glfwGetVideoMode(monitor);
        if (!current)
            return false;
        width = current->width;
        height = current->height;
        glfwWindowHint(GLFW_RED_BITS, current->redBits);
        glfwWindowHint(GLFW_GREEN_BITS, current->greenBits);
        glfwWindowHint(GLFW_BLUE_BITS, current->blueBits);
        glfwWindowHint(GLFW_REFRESH_RATE, current->refreshRate);
    }

    mapping.window = glfwCreateWindow(width, height, "", monitor, nullptr);
    if (!mapping.window)
        return false;
    glfwSetWindowUserPointer(mapping.window, &mapping);

    glfwMakeContextCurrent(mapping.window);
    glfwSetInputMode(mapping.window, GLFW_CURSOR, GLFW_CURSOR_HIDDEN);
    glfwSetInputMode(mapping.window, GLFW_STICKY_KEYS, GLFW_FALSE);
    glfwSetKeyCallback(mapping.window, NoteKey);
    glfwSetFramebufferSizeCallback(mapping.window, NoteFramebufferSize);
    glfwSetWindowContentScaleCallback(mapping.window, NoteContentScale);
    mapping.framebufferChanged = false;
    if (placed)
        ShowCentredOnChosenMonitor();
    mapping.escapePressed = EscapeDownOnKeyboard();
    WatchDisplayOf(mapping.window, EndForBrokenConnection);
    return true;
}

void SetWindowTitle(const char* title)
{
    if (mapping.window)
        glfwSetWindowTitle(mapping.window, title);
}

void Disable(int token)
{
    if (token == STICKY_KEYS && mapping.window)
        glfwSetInputMode(mapping.window, GLFW_STICKY_KEYS, GLFW_FALSE);
}

void SwapInterval(int interval)
{
    if (mapping.window)
        glfwSwapInterval(interval);
}

void SetTime(double seconds)
{
    if (mapping.initialised)
        glfwSetTime(seconds);
}

double GetTime()
{
    return mapping.initialised ? glfwGetTime() : 0.0;
}

void SwapBuffers()
{
    if (!IsOpen())
        return;
    glfwPollEvents();
    if (WatchedWindowDestroyed())
        EndForDestroyedWindow();
    if (!IsOpen()) {
        if (mapping.window)
            LeaveTheScreen();
        return;
    }
    if (mapping.beforeSwap)
        mapping.beforeSwap();
    glfwSwapBuffers(mapping.window);
    if (WatchedWindowDestroyed())
        EndForDestroyedWindow();
}

void SetDisplayLostHandler(DisplayLostHandler handler)
{
    mapping.displayLost = std::move(handler);
}

void SetBeforeSwap(std::function<void()> paint)
{
    mapping.beforeSwap = std::move(paint);
}

void GetFramebufferSize(int* width, int* height)
{
    *width = *height = 0;
    if (mapping.window)
        glfwGetFramebufferSize(mapping.window, width, height);
}

bool TakeFramebufferChange()
{
    const bool changed = mapping.framebufferChanged;
    mapping.framebufferChanged = false;
    return changed;
}

int GetKey(int key)
{
    if (key != KEY_ESC || !IsOpen())
        return 0;
    return glfwGetKey(mapping.window, GLFW_KEY_ESCAPE) == GLFW_PRESS;
}

int WasKeyPressed(int key)
{
    if (key != KEY_ESC || !IsOpen())
        return 0;
    return mapping.escapePressed || glfwGetKey(mapping.window, GLFW_KEY_ESCAPE) == GLFW_PRESS;
}

int GetWindowParam(int param)
{
    return param == OPENED && IsOpen();
}

void Terminate()
{
    if (!mapping.initialised)
        return;
    if (mapping.window)
        glfwDestroyWindow(mapping.window);
    mapping.window = nullptr;
    mapping.beforeSwap = nullptr;
    mapping.escapePressed = false;
    mapping.framebufferChanged = false;
    mapping.chosenMonitor = 0;
    glfwTerminate();
    StopWatchingDisplay();
    mapping.initialised = false;
}

}  // namespace glfw2
