// The GLU calls the show makes, answered by our GL layer.
#pragma once

#include <GL/gl.h>

inline constexpr GLint GLU_INVALID_ENUM = 100900;
inline constexpr GLint GLU_INVALID_VALUE = 100901;

// Multiplies the current matrix by a perspective projection, as GLU defines it.
void gluPerspective(GLdouble fieldOfViewY, GLdouble aspect, GLdouble zNear, GLdouble zFar);
// Uploads level 0 and every halved level down to 1 x 1, each made by averaging 2 x 2 texels.
// Power-of-two sizes of 8-bit RGBA pixels only; anything else uploads nothing and returns
// GLU_INVALID_VALUE or GLU_INVALID_ENUM.
GLint gluBuild2DMipmaps(GLenum target, GLint internalFormat, GLsizei width, GLsizei height,
                        GLenum format, GLenum type, const void* pixels);
