// GL entry points through WGL's wglGetProcAddress.
#include "platform/gl_proc_address.h"

#include <windows.h>

void* GlProcAddress(const char* name)
{
    return reinterpret_cast<void*>(wglGetProcAddress(name));
}
