// Starting the layer on the current ES context.
#include <GL/glew.h>

#include <cstddef>

#include "fixedgl/fixedgl.h"
#include "fixedgl/shaders.h"
#include "fixedgl/state_changes.h"

namespace fixedgl {
namespace {

constexpr EsEnum esViewport = 0x0BA2;
constexpr EsEnum esScissorBox = 0x0C10;

// Immediate mode's vertex layout: clip position, texture coordinate, colour in bytes.
void DescribeVertices(EsFunctions& es)
{
    constexpr EsSizei stride = sizeof(Vertex);
    es.EnableVertexAttribArray(positionAttribute);
    es.VertexAttribPointer(positionAttribute, 4, esFloat, 0, stride,
                           EsOffset(offsetof(Vertex, clip)));
    es.EnableVertexAttribArray(texCoordAttribute);
    es.VertexAttribPointer(texCoordAttribute, 2, esFloat, 0, stride,
                           EsOffset(offsetof(Vertex, texCoord)));
    es.EnableVertexAttribArray(colourAttribute);
    es.VertexAttribPointer(colourAttribute, 4, esUnsignedByte, 1, stride,
                           EsOffset(offsetof(Vertex, colour)));
}

// The replays' textures stay bound to their own units; texelFetch reads them unfiltered, but
// a texture is only complete without mipmaps when its filters say so.
void MakeReplayTexture(EsFunctions& es, int unit, EsUint& texture)
{
    es.GenTextures(1, &texture);
    es.ActiveTexture(esTexture0 + static_cast<EsEnum>(unit));
    es.BindTexture(esTexture2d, texture);
    es.TexParameteri(esTexture2d, esTextureMinFilter, esNearest);
    es.TexParameteri(esTexture2d, esTextureMagFilter, esNearest);
}

// The layer's programs, buffers and textures on the current context.
bool MakeEsObjects(LayerState& layer)
{
    if (!BuildPrograms(layer, layer.startError)) {
        layer.startError = "OpenGL ES 3.0 layer: " + layer.startError;
        return false;
    }
    EsFunctions& es = layer.es;
    es.GenVertexArrays(1, &layer.vertexArray);
    es.BindVertexArray(layer.vertexArray);
    es.GenBuffers(1, &layer.vertexBuffer);
    es.BindBuffer(esArrayBuffer, layer.vertexBuffer);
    es.GenBuffers(1, &layer.quadIndexBuffer);
    es.BindBuffer(esElementArrayBuffer, layer.quadIndexBuffer);
    layer.quadsIndexed = 0;
    DescribeVertices(es);
    MakeReplayTexture(es, replayMatrixUnit, layer.replayMatrixTexture);
    MakeReplayTexture(es, replayColourUnit, layer.replayColourTexture);
    layer.replayRows = 0;
    es.ActiveTexture(esTexture0 + static_cast<EsEnum>(layer.current.activeUnit));
    return true;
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
    TakeInitialState(layer);
    return MakeEsObjects(layer);
}

}  // namespace

LayerState& Layer()
{
    static LayerState layer;
    return layer;
}

void Flush()
{
    LayerState& layer = Layer();
    if (layer.started)
        FlushBatch(layer);
}

const char* Restore()
{
    LayerState& layer = Layer();
    if (!layer.started)
        return "the layer was never started";
    layer.batch = Batch();
    layer.insidePrimitive = false;
    for (auto& [name, list] : layer.lists) {
        list.vertexArray = list.vertexBuffer = list.indexBuffer = 0;
        list.copies = 0;
    }
    for (GLuint& texture : layer.current.boundTexture)
        texture = 0;
    layer.attributeStack.clear();
    layer.startError.clear();
    if (!MakeEsObjects(layer))
        return layer.startError.c_str();
    HandStateToEs(layer);
    return nullptr;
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
