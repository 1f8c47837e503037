// Starting the layer on the current ES context, and drawing its batch.
#include <GL/glew.h>

#include <cstddef>

#include "fixedgl/fixedgl.h"
#include "fixedgl/shaders.h"

namespace fixedgl {
namespace {

constexpr EsEnum esViewport = 0x0BA2;
constexpr EsEnum esScissorBox = 0x0C10;

// The vertex layout the shaders read: clip position, texture coordinate, colour.
void DescribeVertices(EsFunctions& es)
{
    constexpr EsSizei stride = sizeof(Vertex);
    es.EnableVertexAttribArray(clipAttribute);
    es.VertexAttribPointer(clipAttribute, 4, esFloat, 0, stride,
                           reinterpret_cast<const void*>(offsetof(Vertex, clip)));
    es.EnableVertexAttribArray(texCoordAttribute);
    es.VertexAttribPointer(texCoordAttribute, 2, esFloat, 0, stride,
                           reinterpret_cast<const void*>(offsetof(Vertex, texCoord)));
    es.EnableVertexAttribArray(colourAttribute);
    es.VertexAttribPointer(colourAttribute, 4, esFloat, 0, stride,
                           reinterpret_cast<const void*>(offsetof(Vertex, colour)));
}

// A new context starts with GL's initial state, which ES shares; only the viewport and scissor
// box depend on the drawable, and ES reports them.
void TakeInitialState(LayerState& layer)
{
    layer.current = AttributeState();
    layer.es.GetIntegerv(esViewport, layer.current.viewport);
    layer.es.GetIntegerv(esScissorBox, layer.current.scissorBox);
}

bool Start(LayerState& layer)
{
    if (const char* missing = LoadEsFunctions(layer.es)) {
        layer.startError = std::string("OpenGL ES 3.0 layer: cannot find ") + missing;
        return false;
    }
    if (!BuildPrograms(layer, layer.startError)) {
        layer.startError = "OpenGL ES 3.0 layer: " + layer.startError;
        return false;
    }
    layer.es.GenVertexArrays(1, &layer.vertexArray);
    layer.es.BindVertexArray(layer.vertexArray);
    layer.es.GenBuffers(1, &layer.vertexBuffer);
    layer.es.BindBuffer(esArrayBuffer, layer.vertexBuffer);
    DescribeVertices(layer.es);
    TakeInitialState(layer);
    return true;
}

}  // namespace

LayerState& Layer()
{
    static LayerState layer;
    return layer;
}

void FlushBatch(LayerState& layer)
{
    std::vector<Vertex>& vertices = layer.batch.vertices;
    if (vertices.empty())
        return;
    const AttributeState& state = layer.current;
    const bool textured = state.texture2d[0] && state.boundTexture[0] != 0;
    const Program& program = textured ? layer.texturedProgram : layer.flatProgram;
    EsFunctions& es = layer.es;
    es.UseProgram(program.name);
    es.Uniform1f(program.pointSize, state.pointSize);
    es.BufferData(esArrayBuffer, static_cast<EsSizeiptr>(vertices.size() * sizeof(Vertex)),
                  vertices.data(), esStreamDraw);
    es.DrawArrays(layer.batch.mode, 0, static_cast<EsSizei>(vertices.size()));
    vertices.clear();
}

void Flush()
{
    LayerState& layer = Layer();
    if (layer.started)
        FlushBatch(layer);
}

}  // namespace fixedgl

using namespace fixedgl;

GLenum glewInit()
{
    LayerState& layer = Layer();
    if (layer.started)
        return GLEW_OK;
    layer.startError.clear();
    layer.started = Start(layer);
    return layer.started ? GLEW_OK : GLEW_ERROR_NO_GL_VERSION;
}

const GLubyte* glewGetErrorString(GLenum error)
{
    static const char ok[] = "No error";
    static const char unknown[] = "Unknown error";
    if (error == GLEW_OK)
        return reinterpret_cast<const GLubyte*>(ok);
    const std::string& reason = Layer().startError;
    return reinterpret_cast<const GLubyte*>(reason.empty() ? unknown : reason.c_str());
}
