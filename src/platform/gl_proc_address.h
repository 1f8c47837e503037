// Looking up a GL entry point by name through the window system's own call.
#pragma once

// The address of the named GL function, or null; the window system decides what it answers
// without a current context.
void* GlProcAddress(const char* name);
