// The ES entry points through EGL, natively: Mesa and other EGL 1.5 drivers answer every core
// function by name.
#include "fixedgl/es_functions.h"

#include <EGL/egl.h>

namespace fixedgl {

const char* LoadEsFunctions(EsFunctions& functions)
{
    if (eglGetCurrentContext() == EGL_NO_CONTEXT)
        return "a current EGL context";
#define FIXEDGL_ES_LOAD(result, name, parameters)                                           \
    functions.name = reinterpret_cast<result(*) parameters>(eglGetProcAddress("gl" #name)); \
    if (!functions.name)                                                                    \
        return "gl" #name;
    FIXEDGL_ES_FUNCTIONS(FIXEDGL_ES_LOAD)
#undef FIXEDGL_ES_LOAD
    return nullptr;
}

}  // namespace fixedgl
