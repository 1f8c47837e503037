// The extension loader's interface over our GL layer: starting it loads the layer onto the
// OpenGL ES 3.0 / WebGL 2 context that is current, and the one extension call the show makes.
#pragma once

#include <GL/gl.h>

// GLEW's own header brings size_t and ptrdiff_t with it, which code written against it may use.
#include <stddef.h>

inline constexpr GLenum GLEW_OK = 0;
// The layer could not be started: no context, a missing ES entry point or a shader refused.
inline constexpr GLenum GLEW_ERROR_NO_GL_VERSION = 1;

inline constexpr GLenum GL_TEXTURE0_ARB = 0x84C0;
inline constexpr GLenum GL_TEXTURE1_ARB = 0x84C1;

// Loads the layer onto the current context: its ES entry points, shaders and vertex buffer.
// Every other call is ignored until this has succeeded, as GL ignores calls without a context.
GLenum glewInit();
const GLubyte* glewGetErrorString(GLenum error);

void glActiveTextureARB(GLenum unit);
