// GL entry points through GLX's glXGetProcAddressARB.
#include "platform/gl_proc_address.h"

#include <GL/glx.h>

void* GlProcAddress(const char* name)
{
    return reinterpret_cast<void*>(glXGetProcAddressARB(reinterpret_cast<const GLubyte*>(name)));
}
