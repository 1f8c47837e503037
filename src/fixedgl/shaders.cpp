// The fixed-function state in use, as GLSL ES 3.00: immediate vertices arrive already through
// the matrices, a display list's through its replay's; colours arrive clamped; a point takes the
// current size; the textured program multiplies the colour by the texel, as GL_MODULATE does.
#include "fixedgl/shaders.h"

namespace fixedgl {
namespace {

// Positions need highp, which every ES 3.00 vertex shader has. A replay's position is carried
// through its matrix here; immediate mode's arrives already in clip space, with the identity.
constexpr char vertexSource[] = R"(#version 300 es
precision highp float;
layout(location = 0) in vec4 position;
layout(location = 1) in vec2 texCoord;
layout(location = 2) in vec4 colour;
layout(location = 3) in mat4 matrix;
uniform float pointSize;
out vec2 fragmentTexCoord;
out mediump vec4 fragmentColour;
void main()
{
    gl_Position = matrix * position;
    gl_PointSize = pointSize;
    fragmentTexCoord = texCoord;
    fragmentColour = colour;
}
)";

// Colours need no more than mediump (ten bits against the framebuffer's eight), which phones
// default to. Texture coordinates need more: they run past 1 and repeat (the column box's start
// at the show time it was compiled at), and mediump's ten bits leave a picture of a few hundred
// texels only a few steps per texel there, so they take highp wherever fragment shaders have it.
constexpr char fragmentPrecision[] = R"(#version 300 es
precision mediump float;
#ifdef GL_FRAGMENT_PRECISION_HIGH
#define TEXCOORD_PRECISION highp
#else
#define TEXCOORD_PRECISION mediump
#endif
in TEXCOORD_PRECISION vec2 fragmentTexCoord;
in vec4 fragmentColour;
out vec4 pixel;
)";

constexpr char flatSource[] = R"(
void main()
{
    pixel = fragmentColour;
}
)";

constexpr char modulateSource[] = R"(
uniform sampler2D picture;
void main()
{
    pixel = fragmentColour * texture(picture, fragmentTexCoord);
}
)";

constexpr int logLength = 1024;

EsUint CompileShader(EsFunctions& es, EsEnum type, const std::string& source, std::string& error)
{
    const EsUint shader = es.CreateShader(type);
    const char* text = source.c_str();
    es.ShaderSource(shader, 1, &text, nullptr);
    es.CompileShader(shader);
    EsInt compiled = 0;
    es.GetShaderiv(shader, esCompileStatus, &compiled);
    if (!compiled) {
        char log[logLength] = {};
        es.GetShaderInfoLog(shader, logLength, nullptr, log);
        error = std::string("a shader did not compile: ") + log;
        es.DeleteShader(shader);
        return 0;
    }
    return shader;
}

bool BuildProgram(EsFunctions& es, const char* fragmentSource, Program& program, std::string& error)
{
    const EsUint vertex = CompileShader(es, esVertexShader, vertexSource, error);
    if (!vertex)
        return false;
    const EsUint fragment =
        CompileShader(es, esFragmentShader, std::string(fragmentPrecision) + fragmentSource, error);
    if (!fragment) {
        es.DeleteShader(vertex);
        return false;
    }
    program.name = es.CreateProgram();
    es.AttachShader(program.name, vertex);
    es.AttachShader(program.name, fragment);
    es.LinkProgram(program.name);
    es.DeleteShader(vertex);
    es.DeleteShader(fragment);
    EsInt linked = 0;
    es.GetProgramiv(program.name, esLinkStatus, &linked);
    if (!linked) {
        char log[logLength] = {};
        es.GetProgramInfoLog(program.name, logLength, nullptr, log);
        error = std::string("a shader program did not link: ") + log;
        return false;
    }
    program.pointSize = es.GetUniformLocation(program.name, "pointSize");
    program.picture = es.GetUniformLocation(program.name, "picture");
    if (program.picture >= 0) {
        es.UseProgram(program.name);
        es.Uniform1i(program.picture, 0);
    }
    return true;
}

}  // namespace

bool BuildPrograms(LayerState& layer, std::string& error)
{
    return BuildProgram(layer.es, flatSource, layer.flatProgram, error) &&
           BuildProgram(layer.es, modulateSource, layer.texturedProgram, error);
}

}  // namespace fixedgl
