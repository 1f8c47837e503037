// The OpenGL ES 3.0 entry points the layer draws with, loaded into a table of its own so that
// the driver's names never meet the GL names the layer itself defines.
#pragma once

#include <cstddef>

namespace fixedgl {

using EsEnum = unsigned int;
using EsUint = unsigned int;
using EsInt = int;
using EsSizei = int;
using EsFloat = float;
using EsBoolean = unsigned char;
using EsChar = char;
using EsSizeiptr = std::ptrdiff_t;

// X(result, name, parameters): every ES function the layer calls, named without its "gl". Laid
// out by hand: clang-format would read the parameter lists as products ("EsUint * buffers").
// clang-format off
#define FIXEDGL_ES_FUNCTIONS(X)                                                              \
    X(void, ActiveTexture, (EsEnum texture))                                                 \
    X(void, AttachShader, (EsUint program, EsUint shader))                                   \
    X(void, BindBuffer, (EsEnum target, EsUint buffer))                                      \
    X(void, BindTexture, (EsEnum target, EsUint texture))                                    \
    X(void, BindVertexArray, (EsUint array))                                                 \
    X(void, BlendFunc, (EsEnum source, EsEnum destination))                                  \
    X(void, BufferData, (EsEnum target, EsSizeiptr size, const void* data, EsEnum usage))     \
    X(void, Clear, (EsUint mask))                                                            \
    X(void, ClearColor, (EsFloat red, EsFloat green, EsFloat blue, EsFloat alpha))           \
    X(void, CompileShader, (EsUint shader))                                                  \
    X(EsUint, CreateProgram, ())                                                             \
    X(EsUint, CreateShader, (EsEnum type))                                                   \
    X(void, DeleteBuffers, (EsSizei count, const EsUint* buffers))                           \
    X(void, DeleteShader, (EsUint shader))                                                   \
    X(void, DeleteVertexArrays, (EsSizei count, const EsUint* arrays))                       \
    X(void, DepthMask, (EsBoolean flag))                                                     \
    X(void, DepthRangef, (EsFloat nearValue, EsFloat farValue))                              \
    X(void, Disable, (EsEnum capability))                                                    \
    X(void, DrawArrays, (EsEnum mode, EsInt first, EsSizei count))                           \
    X(void, DrawElements, (EsEnum mode, EsSizei count, EsEnum type, const void* offset))     \
    X(void, Enable, (EsEnum capability))                                                     \
    X(void, EnableVertexAttribArray, (EsUint index))                                         \
    X(void, GenBuffers, (EsSizei count, EsUint* buffers))                                    \
    X(void, GenTextures, (EsSizei count, EsUint* textures))                                  \
    X(void, GenVertexArrays, (EsSizei count, EsUint* arrays))                                \
    X(EsEnum, GetError, ())                                                                  \
    X(void, GetIntegerv, (EsEnum name, EsInt* values))                                       \
    X(void, GetProgramInfoLog, (EsUint program, EsSizei size, EsSizei* length, EsChar* log)) \
    X(void, GetProgramiv, (EsUint program, EsEnum name, EsInt* value))                       \
    X(void, GetShaderInfoLog, (EsUint shader, EsSizei size, EsSizei* length, EsChar* log))   \
    X(void, GetShaderiv, (EsUint shader, EsEnum name, EsInt* value))                         \
    X(const unsigned char*, GetString, (EsEnum name))                                        \
    X(EsInt, GetUniformLocation, (EsUint program, const EsChar* name))                       \
    X(void, LinkProgram, (EsUint program))                                                   \
    X(void, PixelStorei, (EsEnum name, EsInt value))                                         \
    X(void, ReadPixels, (EsInt x, EsInt y, EsSizei width, EsSizei height, EsEnum format,     \
                         EsEnum type, void* pixels))                                         \
    X(void, Scissor, (EsInt x, EsInt y, EsSizei width, EsSizei height))                      \
    X(void, ShaderSource, (EsUint shader, EsSizei count, const EsChar* const* sources,       \
                           const EsInt* lengths))                                            \
    X(void, TexImage2D, (EsEnum target, EsInt level, EsInt internalFormat, EsSizei width,    \
                         EsSizei height, EsInt border, EsEnum format, EsEnum type,           \
                         const void* pixels))                                                \
    X(void, TexParameteri, (EsEnum target, EsEnum name, EsInt value))                        \
    X(void, TexSubImage2D, (EsEnum target, EsInt level, EsInt x, EsInt y, EsSizei width,     \
                            EsSizei height, EsEnum format, EsEnum type, const void* pixels)) \
    X(void, Uniform1f, (EsInt location, EsFloat value))                                      \
    X(void, Uniform1i, (EsInt location, EsInt value))                                        \
    X(void, UseProgram, (EsUint program))                                                    \
    X(void, VertexAttribPointer, (EsUint index, EsInt size, EsEnum type,                     \
                                  EsBoolean normalized, EsSizei stride, const void* offset)) \
    X(void, Viewport, (EsInt x, EsInt y, EsSizei width, EsSizei height))
// clang-format on

struct EsFunctions {
// Turns one row of the list into a member: the Clear row becomes void(*Clear)(EsUint mask) =
// nullptr. Each parameter list keeps its own parentheses, so the commas inside it do not split the
// macro's arguments. Until a table is loaded its pointers are null, so LoadEsFunctions has to
// succeed before anything is called through it.
#define FIXEDGL_ES_POINTER(result, name, parameters) result(*name) parameters = nullptr;
    // The loaders expand this same list, so a function added there gains its member here and its
    // loading step in one edit, and the two cannot drift apart.
    FIXEDGL_ES_FUNCTIONS(FIXEDGL_ES_POINTER)
#undef FIXEDGL_ES_POINTER
};

// Fills the table from the current context's driver. Returns the name of the first entry point
// that cannot be had, or null when all are there.
const char* LoadEsFunctions(EsFunctions& functions);

// A byte offset into a buffer, as the pointer ES takes for it.
inline const void* EsOffset(std::size_t bytes)
{
    // With a buffer bound, ES takes this argument as a distance from the buffer's start and does
    // not follow it as an address. In Vertex, for example, texCoord comes after four floats, so
    // its offset is 16, and colour, after two more, is at 24.
    return reinterpret_cast<const void*>(bytes);
}

// ES enumerants the layer uses that the show's GL interface does not name.
inline constexpr EsEnum esArrayBuffer = 0x8892;
// ES keeps this binding in the bound vertex array, unlike esArrayBuffer, which stays global.
// Binding or unbinding an index buffer therefore changes whichever vertex array is bound at that
// moment.
inline constexpr EsEnum esElementArrayBuffer = 0x8893;
// A hint for BufferData that the contents are replaced often and drawn few times; it affects
// speed, not what is drawn.
inline constexpr EsEnum esStreamDraw = 0x88E0;
// The opposite hint, for contents written once and drawn many times.
inline constexpr EsEnum esStaticDraw = 0x88E4;
inline constexpr EsEnum esFloat = 0x1406;
// As a vertex attribute with normalized set, a byte of 255 reaches the shader as 1.0 and 0 as 0.0,
// so a colour takes four bytes instead of four floats.
inline constexpr EsEnum esUnsignedByte = 0x1401;
// Indices of this type reach no further than vertex 65535.
inline constexpr EsEnum esUnsignedShort = 0x1403;
// The index type that matches the std::uint32_t indices of a DisplayList; the type given to
// DrawElements has to agree with the buffer's contents.
inline constexpr EsEnum esUnsignedInt = 0x1405;
// ES has no quad primitive, so four corners are drawn as two triangles, which takes six indices.
inline constexpr EsEnum esTriangles = 0x0004;
inline constexpr EsEnum esPoints = 0x0000;
// A program needs one shader of this type and one esFragmentShader attached before it can link.
inline constexpr EsEnum esVertexShader = 0x8B31;
inline constexpr EsEnum esFragmentShader = 0x8B30;
// CompileShader returns nothing; success is read with GetShaderiv under this name, and the reason
// for a failure with GetShaderInfoLog.
inline constexpr EsEnum esCompileStatus = 0x8B81;
// The same for LinkProgram, asked of the program with GetProgramiv and GetProgramInfoLog.
inline constexpr EsEnum esLinkStatus = 0x8B82;
// Units count up from here: unit 1 is 0x84C0 + 1 = 0x84C1. A sampler uniform takes the bare index,
// 1, not this enumerant.
inline constexpr EsEnum esTexture0 = 0x84C0;
inline constexpr EsEnum esTexture2d = 0x0DE1;
// The capabilities have the same values in ES as in the GL interface, as GL_BLEND is 0x0BE2 too.
inline constexpr EsEnum esBlend = 0x0BE2;
inline constexpr EsEnum esDepthTest = 0x0B71;
// While enabled this limits Clear as well as drawing.
inline constexpr EsEnum esScissorTest = 0x0C11;
inline constexpr EsEnum esVersion = 0x1F02;
// The layout of the pixels handed over; the storage inside the texture is named separately, by a
// sized format such as esRgba8.
inline constexpr EsEnum esRgba = 0x1908;
inline constexpr EsEnum esRgba8 = 0x8058;
// Four floats a texel, so the 16 floats of one matrix fill four texels. Core ES 3.0 does not
// filter this format linearly, so a texture of it is sampled with esNearest.
inline constexpr EsEnum esRgba32f = 0x8814;
inline constexpr EsEnum esNearest = 0x2600;
// A new texture's minifying filter expects mipmaps. One that has only level 0 is incomplete and
// samples as black until this is set to a filter without them, such as esNearest.
inline constexpr EsEnum esTextureMinFilter = 0x2801;
inline constexpr EsEnum esTextureMagFilter = 0x2800;

}  // namespace fixedgl
