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

bool initialised = false;
GLFWwindow* window = nullptr;
std::function<void()> beforeSwap;
bool escapePressed = false;
bool framebufferChanged = false;
int chosenMonitor = 0;
std::string lastError;
DisplayLostHandler displayLost = nullptr;

void NoteError(int, const char* description)
{
    lastError = description ? description : "";
}

// Presses are latched from the events, so a tap that ends before the next poll still counts.
void NoteKey(GLFWwindow*, int key, int, int action, int)
{
    if (key == GLFW_KEY_ESCAPE && action == GLFW_PRESS)
        escapePressed = true;
}

void NoteFramebufferSize(GLFWwindow*, int, int)
{
    framebufferChanged = true;
}

void NoteContentScale(GLFWwindow*, float, float)
{
    framebufferChanged = true;
}

// The chosen monitor, or the primary one when none was chosen; null when it is gone.
GLFWmonitor* MonitorToFill()
{
    if (chosenMonitor == 0)
        return glfwGetPrimaryMonitor();
    int count = 0;
    GLFWmonitor** monitors = glfwGetMonitors(&count);
    return chosenMonitor <= count ? monitors[chosenMonitor - 1] : nullptr;
}

// Centres the window on the chosen monitor's work area, then shows it.
void ShowCentredOnChosenMonitor()
{
    int areaX = 0, areaY = 0, areaWidth = 0, areaHeight = 0, width = 0, height = 0;
    glfwGetMonitorWorkarea(MonitorToFill(), &areaX, &areaY, &areaWidth, &areaHeight);
    glfwGetWindowSize(window, &width, &height);
    glfwSetWindowPos(window, areaX + (areaWidth - width) / 2, areaY + (areaHeight - height) / 2);
    glfwShowWindow(window);
}

// A closed full-screen window would otherwise stand frozen, holding the video mode, until the
// program ends; a windowed one leaves too, for the same look.
void LeaveTheScreen()
{
    int width = 0, height = 0;
    glfwGetWindowSize(window, &width, &height);
    if (glfwGetWindowMonitor(window))
        glfwSetWindowMonitor(window, nullptr, 0, 0, width, height, GLFW_DONT_CARE);
    glfwHideWindow(window);
}

// The connection is gone, so nothing more may be asked of the library: it is left as it is.
void EndForBrokenConnection()
{
    window = nullptr;
    initialised = false;
    if (displayLost)
        displayLost("the connection to the display broke");
    std::_Exit(1);
}

[[noreturn]] void EndForDestroyedWindow()
{
    Terminate();
    if (displayLost)
        displayLost("the window was destroyed");
    std::_Exit(1);
}

bool IsOpen()
{
    return initialised && window && !glfwWindowShouldClose(window);
}

int BitsOrDontCare(int bits)
{
    return bits > 0 ? bits : GLFW_DONT_CARE;
}

}  // namespace

bool Init()
{
    glfwSetErrorCallback(NoteError);
    if (!initialised) {
        HoldControllerLibrary();
        initialised = glfwInit() == GLFW_TRUE;
    }
    return initialised;
}

const char* LastError()
{
    return lastError.c_str();
}

std::vector<Monitor> Monitors()
{
    std::vector<Monitor> list;
    if (!initialised)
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
    if (initialised)
        glfwGetMonitors(&count);
    if (number < 0 || number > count)
        return false;
    chosenMonitor = number;
    return true;
}

bool OpenWindow(int width, int height, int redBits, int greenBits, int blueBits, int alphaBits,
                int depthBits, int stencilBits, int mode)
{
    if (!initialised || window)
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
    const bool placed = mode == WINDOW && chosenMonitor != 0;
    glfwWindowHint(GLFW_VISIBLE, mode == HIDDEN || placed ? GLFW_FALSE : GLFW_TRUE);
    // On a scaled desktop the window keeps the size it looks at 100 %; its framebuffer grows.
    glfwWindowHint(GLFW_SCALE_TO_MONITOR, mode == WINDOW ? GLFW_TRUE : GLFW_FALSE);

    const bool fullScreen = mode == FULLSCREEN || mode == DESKTOP;
    GLFWmonitor* monitor = fullScreen ? MonitorToFill() : nullptr;
    if ((fullScreen || placed) && !MonitorToFill()) {
        lastError = chosenMonitor != 0 ? "monitor " + std::to_string(chosenMonitor) + " is gone"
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

    window = glfwCreateWindow(width, height, "", monitor, nullptr);
    if (!window)
        return false;

    glfwMakeContextCurrent(window);
    glfwSetInputMode(window, GLFW_CURSOR, GLFW_CURSOR_HIDDEN);
    glfwSetInputMode(window, GLFW_STICKY_KEYS, GLFW_FALSE);
    glfwSetKeyCallback(window, NoteKey);
    glfwSetFramebufferSizeCallback(window, NoteFramebufferSize);
    glfwSetWindowContentScaleCallback(window, NoteContentScale);
    framebufferChanged = false;
    if (placed)
        ShowCentredOnChosenMonitor();
    escapePressed = EscapeDownOnKeyboard();
    WatchDisplayOf(window, EndForBrokenConnection);
    return true;
}

void SetWindowTitle(const char* title)
{
    if (window)
        glfwSetWindowTitle(window, title);
}

void Disable(int token)
{
    if (token == STICKY_KEYS && window)
        glfwSetInputMode(window, GLFW_STICKY_KEYS, GLFW_FALSE);
}

void SwapInterval(int interval)
{
    if (window)
        glfwSwapInterval(interval);
}

void SetTime(double seconds)
{
    if (initialised)
        glfwSetTime(seconds);
}

double GetTime()
{
    return initialised ? glfwGetTime() : 0.0;
}

void SwapBuffers()
{
    if (!IsOpen())
        return;
    glfwPollEvents();
    if (WatchedWindowDestroyed())
        EndForDestroyedWindow();
    if (!IsOpen()) {
        if (window)
            LeaveTheScreen();
        return;
    }
    if (beforeSwap)
        beforeSwap();
    glfwSwapBuffers(window);
    if (WatchedWindowDestroyed())
        EndForDestroyedWindow();
}

void SetDisplayLostHandler(DisplayLostHandler handler)
{
    displayLost = handler;
}

void SetBeforeSwap(std::function<void()> paint)
{
    beforeSwap = std::move(paint);
}

void GetFramebufferSize(int* width, int* height)
{
    *width = *height = 0;
    if (window)
        glfwGetFramebufferSize(window, width, height);
}

bool TakeFramebufferChange()
{
    const bool changed = framebufferChanged;
    framebufferChanged = false;
    return changed;
}

int GetKey(int key)
{
    if (key != KEY_ESC || !IsOpen())
        return 0;
    return glfwGetKey(window, GLFW_KEY_ESCAPE) == GLFW_PRESS;
}

int WasKeyPressed(int key)
{
    if (key != KEY_ESC || !IsOpen())
        return 0;
    return escapePressed || glfwGetKey(window, GLFW_KEY_ESCAPE) == GLFW_PRESS;
}

int GetWindowParam(int param)
{
    return param == OPENED && IsOpen();
}

void Terminate()
{
    if (!initialised)
        return;
    if (window)
        glfwDestroyWindow(window);
    window = nullptr;
    beforeSwap = nullptr;
    escapePressed = false;
    framebufferChanged = false;
    chosenMonitor = 0;
    glfwTerminate();
    StopWatchingDisplay();
    initialised = false;
}

}  // namespace glfw2
