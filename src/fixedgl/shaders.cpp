// The fixed-function state in use, as GLSL ES 3.00: immediate vertices arrive already through
// the matrices, a display list's are carried through its replay's; colours arrive clamped; a
// point takes the current size; the textured programs multiply the colour by the texel, as
// GL_MODULATE does.
#include "fixedgl/shaders.h"

namespace fixedgl {
namespace {

// Positions need highp, which every ES 3.00 vertex shader has. Immediate mode's vertices arrive
// already in clip space.
constexpr char immediateSource[] = R"(#version 300 es
precision highp float;
layout(location = 0) in vec4 position;
layout(location = 1) in vec2 texCoord;
layout(location = 2) in vec4 colour;
uniform float pointSize;
out vec2 fragmentTexCoord;
out mediump vec4 fragmentColour;
void main()
{
    gl_Position = position;
    gl_PointSize = pointSize;
    fragmentTexCoord = texCoord;
    fragmentColour = colour;
}
)";

// A display list's replays: the draw holds one copy of the list's vertices per replay, one after
// the other, and each vertex finds its replay's matrix (four texels) and colour (one) in the
// layer's textures. Samplers default to lowp in vertex shaders: the matrices' must be highp.
constexpr char replaySource[] = R"(#version 300 es
precision highp float;
layout(location = 0) in vec4 position;
layout(location = 1) in vec2 texCoord;
uniform highp sampler2D replayMatrices;
uniform mediump sampler2D replayColours;
uniform int listVertexCount;
uniform int replaysPerRow;
uniform float pointSize;
out vec2 fragmentTexCoord;
out mediump vec4 fragmentColour;
void main()
{
    int replay = gl_VertexID / listVertexCount;
    ivec2 first = ivec2(replay % replaysPerRow * 4, replay / replaysPerRow);
    mat4 matrix = mat4(texelFetch(replayMatrices, first, 0),
                       texelFetch(replayMatrices, first + ivec2(1, 0), 0),
                       texelFetch(replayMatrices, first + ivec2(2, 0), 0),
                       texelFetch(replayMatrices, first + ivec2(3, 0), 0));
    gl_Position = matrix * position;
    gl_PointSize = pointSize;
    fragmentTexCoord = texCoord;
    fragmentColour = texelFetch(replayColours, ivec2(replay % replaysPerRow, first.y), 0);
}
)";

// Colours need no more than mediump (ten bits against the framebuffer's eight), which phones
// default to; so does the picture's sampler, whose default, lowp, could round a texel by a step.
// Texture coordinates need more: below 1 mediump steps by 1/2048, four steps per texel of a
// 512-texel caption, which a magnified picture's filtering shows, so they take highp wherever
// fragment shaders have it.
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
uniform mediump sampler2D picture;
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

bool BuildProgram(EsFunctions& es, const char* vertexSource, const char* fragmentSource,
                  Program& program, std::string& error)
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
    program.listVertexCount = es.GetUniformLocation(program.name, "listVertexCount");
    es.UseProgram(program.name);
    es.Uniform1i(program.picture, 0);
    es.Uniform1i(es.GetUniformLocation(program.name, "replayMatrices"), replayMatrixUnit);
    es.Uniform1i(es.GetUniformLocation(program.name, "replayColours"), replayColourUnit);
    es.Uniform1i(es.GetUniformLocation(program.name, "replaysPerRow"), replaysPerRow);
    return true;
}

}  // namespace

bool BuildPrograms(LayerState& layer, std::string& error)
{
    EsFunctions& es = layer.es;
    return BuildProgram(es, immediateSource, flatSource, layer.flatProgram, error) &&
           BuildProgram(es, immediateSource, modulateSource, layer.texturedProgram, error) &&
           BuildProgram(es, replaySource, flatSource, layer.flatReplayProgram, error) &&
           BuildProgram(es, replaySource, modulateSource, layer.texturedReplayProgram, error);
}

}  // namespace fixedgl
