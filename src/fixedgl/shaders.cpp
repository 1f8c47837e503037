// The fixed-function state in use, as GLSL ES 3.00: vertices arrive already through the
// matrices, colours already clamped; a point takes the current size; the textured program
// multiplies the colour by the texel, as GL_MODULATE does.
#include "fixedgl/shaders.h"

namespace fixedgl {
namespace {

constexpr char vertexSource[] = R"(#version 300 es
layout(location = 0) in vec4 clipPosition;
layout(location = 1) in vec2 texCoord;
layout(location = 2) in vec4 colour;
uniform float pointSize;
out vec2 fragmentTexCoord;
out vec4 fragmentColour;
void main()
{
    gl_Position = clipPosition;
    gl_PointSize = pointSize;
    fragmentTexCoord = texCoord;
    fragmentColour = colour;
}
)";

constexpr char flatSource[] = R"(#version 300 es
precision highp float;
in vec2 fragmentTexCoord;
in vec4 fragmentColour;
out vec4 pixel;
void main()
{
    pixel = fragmentColour;
}
)";

constexpr char modulateSource[] = R"(#version 300 es
precision highp float;
uniform sampler2D picture;
in vec2 fragmentTexCoord;
in vec4 fragmentColour;
out vec4 pixel;
void main()
{
    pixel = fragmentColour * texture(picture, fragmentTexCoord);
}
)";

constexpr int logLength = 1024;

EsUint CompileShader(EsFunctions& es, EsEnum type, const char* source, std::string& error)
{
    const EsUint shader = es.CreateShader(type);
    es.ShaderSource(shader, 1, &source, nullptr);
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
    const EsUint fragment = CompileShader(es, esFragmentShader, fragmentSource, error);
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
