// The stand-ins for the show's clear, swap and key calls, each handing on to the real library.
#include "tests/app/show_call_spy.h"

#include <GL/gl.h>
#include <GLFW/glfw3.h>
#include <dlfcn.h>

ShowCallSpy showCallSpy;

namespace {

// The definition this program's own one hides: the next one in the libraries' lookup order.
template <typename Function>
Function* RealFunction(const char* name)
{
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

}  // namespace

void glClear(GLbitfield mask)
{
    static auto* real = RealFunction<void(GLbitfield)>("glClear");
    if (mask == (GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT))
        showCallSpy.calls.push_back("draw");
    real(mask);
}

void glfwSwapBuffers(GLFWwindow* window)
{
    static auto* real = RealFunction<void(GLFWwindow*)>("glfwSwapBuffers");
    showCallSpy.calls.push_back("show");
    if (showCallSpy.beforeShow)
        showCallSpy.beforeShow();
    real(window);
}

int glfwGetKey(GLFWwindow* window, int key)
{
    static auto* real = RealFunction<int(GLFWwindow*, int)>("glfwGetKey");
    if (key == GLFW_KEY_ESCAPE && showCallSpy.escapeDown)
        return GLFW_PRESS;
    return real(window, key);
}
