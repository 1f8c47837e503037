// GL entry points in the browser, as Emscripten's WebGL library offers them.
#include "platform/gl_proc_address.h"

#include <emscripten/html5_webgl.h>

void* GlProcAddress(const char* name)
{
    return emscripten_webgl_get_proc_address(name);
}
