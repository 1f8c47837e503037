// The ES entry points in the browser: Emscripten's WebGL 2 library offers every one under the
// name emscripten_gl*, beside the gl* names the layer defines itself.
#include "fixedgl/es_functions.h"

using namespace fixedgl;

extern "C" {
#define FIXEDGL_ES_DECLARE(result, name, parameters) result emscripten_gl##name parameters;
FIXEDGL_ES_FUNCTIONS(FIXEDGL_ES_DECLARE)
#undef FIXEDGL_ES_DECLARE
}

namespace fixedgl {

const char* LoadEsFunctions(EsFunctions& functions)
{
#define FIXEDGL_ES_LOAD(result, name, parameters) functions.name = emscripten_gl##name;
    FIXEDGL_ES_FUNCTIONS(FIXEDGL_ES_LOAD)
#undef FIXEDGL_ES_LOAD
    return nullptr;
}

}  // namespace fixedgl
