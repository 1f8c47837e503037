// The GL 1.x interface the show draws through, answered by our own layer over OpenGL ES 3.0 /
// WebGL 2. Only what the show, its loading sequence and its image upload use is declared. The
// functions have C++ linkage, so their symbols never meet a driver's own gl* entry points.
#pragma once

using GLenum = unsigned int;
using GLbitfield = unsigned int;
using GLboolean = unsigned char;
using GLubyte = unsigned char;
using GLint = int;
using GLuint = unsigned int;
using GLsizei = int;
using GLfloat = float;
using GLclampf = float;
using GLdouble = double;
using GLclampd = double;
using GLvoid = void;

inline constexpr GLboolean GL_FALSE = 0;
inline constexpr GLboolean GL_TRUE = 1;

// Errors.
inline constexpr GLenum GL_NO_ERROR = 0;
inline constexpr GLenum GL_INVALID_ENUM = 0x0500;
inline constexpr GLenum GL_INVALID_VALUE = 0x0501;
inline constexpr GLenum GL_INVALID_OPERATION = 0x0502;
inline constexpr GLenum GL_STACK_OVERFLOW = 0x0503;
inline constexpr GLenum GL_STACK_UNDERFLOW = 0x0504;

// Primitives.
inline constexpr GLenum GL_POINTS = 0x0000;
inline constexpr GLenum GL_QUADS = 0x0007;

// Clears.
inline constexpr GLbitfield GL_DEPTH_BUFFER_BIT = 0x00000100;
inline constexpr GLbitfield GL_STENCIL_BUFFER_BIT = 0x00000400;
inline constexpr GLbitfield GL_COLOR_BUFFER_BIT = 0x00004000;

// Capabilities.
inline constexpr GLenum GL_LIGHTING = 0x0B50;
inline constexpr GLenum GL_DEPTH_TEST = 0x0B71;
inline constexpr GLenum GL_BLEND = 0x0BE2;
inline constexpr GLenum GL_SCISSOR_TEST = 0x0C11;
inline constexpr GLenum GL_TEXTURE_GEN_S = 0x0C60;
inline constexpr GLenum GL_TEXTURE_GEN_T = 0x0C61;
inline constexpr GLenum GL_TEXTURE_2D = 0x0DE1;

// Blend factors.
inline constexpr GLenum GL_ZERO = 0;
inline constexpr GLenum GL_ONE = 1;
inline constexpr GLenum GL_SRC_COLOR = 0x0300;
inline constexpr GLenum GL_SRC_ALPHA = 0x0302;
inline constexpr GLenum GL_ONE_MINUS_SRC_ALPHA = 0x0303;
inline constexpr GLenum GL_DST_COLOR = 0x0306;
inline constexpr GLenum GL_ONE_MINUS_DST_COLOR = 0x0307;

// Shading and hints.
inline constexpr GLenum GL_SMOOTH = 0x1D01;
inline constexpr GLenum GL_PERSPECTIVE_CORRECTION_HINT = 0x0C50;
inline constexpr GLenum GL_NICEST = 0x1102;

// Matrices.
inline constexpr GLenum GL_MODELVIEW = 0x1700;
inline constexpr GLenum GL_PROJECTION = 0x1701;
inline constexpr GLenum GL_MODELVIEW_MATRIX = 0x0BA6;
inline constexpr GLenum GL_PROJECTION_MATRIX = 0x0BA7;

// Display lists and the attribute stack.
inline constexpr GLenum GL_COMPILE = 0x1300;
inline constexpr GLbitfield GL_CURRENT_BIT = 0x00000001;
inline constexpr GLbitfield GL_POINT_BIT = 0x00000002;
inline constexpr GLbitfield GL_LIGHTING_BIT = 0x00000040;
inline constexpr GLbitfield GL_VIEWPORT_BIT = 0x00000800;
inline constexpr GLbitfield GL_TRANSFORM_BIT = 0x00001000;
inline constexpr GLbitfield GL_ENABLE_BIT = 0x00002000;
inline constexpr GLbitfield GL_HINT_BIT = 0x00008000;
inline constexpr GLbitfield GL_TEXTURE_BIT = 0x00040000;
inline constexpr GLbitfield GL_SCISSOR_BIT = 0x00080000;
inline constexpr GLbitfield GL_ALL_ATTRIB_BITS = 0xFFFFFFFF;

// Textures.
inline constexpr GLenum GL_TEXTURE_ENV = 0x2300;
inline constexpr GLenum GL_TEXTURE_ENV_MODE = 0x2200;
inline constexpr GLenum GL_MODULATE = 0x2100;
inline constexpr GLenum GL_TEXTURE_MAG_FILTER = 0x2800;
inline constexpr GLenum GL_TEXTURE_MIN_FILTER = 0x2801;
inline constexpr GLenum GL_TEXTURE_WRAP_S = 0x2802;
inline constexpr GLenum GL_TEXTURE_WRAP_T = 0x2803;
inline constexpr GLenum GL_LINEAR = 0x2601;
inline constexpr GLenum GL_LINEAR_MIPMAP_LINEAR = 0x2703;
inline constexpr GLenum GL_REPEAT = 0x2901;
inline constexpr GLenum GL_RGBA = 0x1908;
inline constexpr GLenum GL_RGBA8 = 0x8058;
inline constexpr GLenum GL_UNSIGNED_BYTE = 0x1401;

// Pixel storage.
inline constexpr GLenum GL_UNPACK_SWAP_BYTES = 0x0CF0;
inline constexpr GLenum GL_UNPACK_ROW_LENGTH = 0x0CF2;
inline constexpr GLenum GL_UNPACK_SKIP_ROWS = 0x0CF3;
inline constexpr GLenum GL_UNPACK_SKIP_PIXELS = 0x0CF4;
inline constexpr GLenum GL_UNPACK_ALIGNMENT = 0x0CF5;
inline constexpr GLenum GL_PACK_ALIGNMENT = 0x0D05;

// Queries.
inline constexpr GLenum GL_COLOR_CLEAR_VALUE = 0x0C22;
inline constexpr GLenum GL_MAX_TEXTURE_SIZE = 0x0D33;
inline constexpr GLenum GL_MAX_3D_TEXTURE_SIZE = 0x8073;
inline constexpr GLenum GL_EXTENSIONS = 0x1F03;

// Vertices, one primitive at a time; quads are drawn as two triangles each.
void glBegin(GLenum mode);
void glEnd();
void glVertex3f(GLfloat x, GLfloat y, GLfloat z);
void glTexCoord2f(GLfloat s, GLfloat t);
void glColor3f(GLfloat red, GLfloat green, GLfloat blue);
void glColor4f(GLfloat red, GLfloat green, GLfloat blue, GLfloat alpha);

// The model-view and projection stacks, kept in double precision.
void glMatrixMode(GLenum mode);
void glLoadIdentity();
void glPushMatrix();
void glPopMatrix();
void glTranslatef(GLfloat x, GLfloat y, GLfloat z);
void glRotatef(GLfloat angle, GLfloat x, GLfloat y, GLfloat z);
void glScalef(GLfloat x, GLfloat y, GLfloat z);

// Display lists of vertices, recorded once and replayed.
GLuint glGenLists(GLsizei range);
void glNewList(GLuint list, GLenum mode);
void glEndList();
void glCallList(GLuint list);

// The attribute stack.
void glPushAttrib(GLbitfield mask);
void glPopAttrib();

// Fixed-function state.
void glEnable(GLenum capability);
void glDisable(GLenum capability);
void glBlendFunc(GLenum source, GLenum destination);
void glDepthMask(GLboolean flag);
void glDepthRange(GLclampd nearValue, GLclampd farValue);
void glShadeModel(GLenum mode);
void glHint(GLenum target, GLenum mode);
void glPointSize(GLfloat size);

// Textures; only GL_MODULATE combines a texture with the colour.
void glGenTextures(GLsizei count, GLuint* names);
void glBindTexture(GLenum target, GLuint texture);
void glTexParameteri(GLenum target, GLenum name, GLint value);
void glTexEnvi(GLenum target, GLenum name, GLint value);
void glTexImage2D(GLenum target, GLint level, GLint internalFormat, GLsizei width, GLsizei height,
                  GLint border, GLenum format, GLenum type, const GLvoid* pixels);
void glPixelStorei(GLenum name, GLint value);

// The frame: clears, viewport and scissor.
void glClear(GLbitfield mask);
void glClearColor(GLclampf red, GLclampf green, GLclampf blue, GLclampf alpha);
void glViewport(GLint x, GLint y, GLsizei width, GLsizei height);
void glScissor(GLint x, GLint y, GLsizei width, GLsizei height);

// Queries.
void glGetFloatv(GLenum name, GLfloat* values);
void glGetIntegerv(GLenum name, GLint* values);
GLenum glGetError();
const GLubyte* glGetString(GLenum name);
