// Immediate-mode vertices: each is carried through the matrices as it is sent, a primitive's
// vertices are collected until glEnd, and quads join the batch as two triangles each.
#include <GL/gl.h>

#include <algorithm>

#include "fixedgl/layer_state.h"
#include "fixedgl/vertex_calls.h"

namespace fixedgl {
namespace {

constexpr int quadCorners = 4;

float Clamped(float value)
{
    return std::min(1.0f, std::max(0.0f, value));
}

const Matrix& CombinedMatrix(LayerState& layer)
{
    if (layer.combinedStale) {
        layer.combined = Multiply(layer.projection.back(), layer.modelView.back());
        layer.combinedStale = false;
    }
    return layer.combined;
}

void AddToBatch(LayerState& layer, EsEnum mode, const Vertex* vertices, std::size_t count)
{
    if (layer.batch.mode != mode && !layer.batch.vertices.empty())
        FlushBatch(layer);
    layer.batch.mode = mode;
    layer.batch.vertices.insert(layer.batch.vertices.end(), vertices, vertices + count);
}

void AddQuads(LayerState& layer)
{
    const std::vector<Vertex>& corners = layer.primitive;
    for (std::size_t first = 0; first + quadCorners <= corners.size(); first += quadCorners) {
        const Vertex* quad = &corners[first];
        const Vertex triangles[6] = {quad[0], quad[1], quad[2], quad[0], quad[2], quad[3]};
        AddToBatch(layer, esTriangles, triangles, 6);
    }
}

}  // namespace

void BeginPrimitive(LayerState& layer, GLenum mode)
{
    if (layer.insidePrimitive || (mode != GL_POINTS && mode != GL_QUADS))
        return;
    layer.insidePrimitive = true;
    layer.primitiveMode = mode;
    layer.primitive.clear();
}

void EndPrimitive(LayerState& layer)
{
    if (!layer.insidePrimitive)
        return;
    layer.insidePrimitive = false;
    if (layer.primitiveMode == GL_POINTS)
        AddToBatch(layer, esPoints, layer.primitive.data(), layer.primitive.size());
    else
        AddQuads(layer);
    layer.primitive.clear();
}

void SetTexCoord(LayerState& layer, float s, float t)
{
    layer.current.texCoord[0] = s;
    layer.current.texCoord[1] = t;
}

void SetColour(LayerState& layer, float red, float green, float blue, float alpha)
{
    float* colour = layer.current.colour;
    colour[0] = red;
    colour[1] = green;
    colour[2] = blue;
    colour[3] = alpha;
}

void SendVertex(LayerState& layer, float x, float y, float z)
{
    if (!layer.insidePrimitive)
        return;
    Vertex vertex;
    TransformPoint(CombinedMatrix(layer), x, y, z, vertex.clip);
    vertex.texCoord[0] = layer.current.texCoord[0];
    vertex.texCoord[1] = layer.current.texCoord[1];
    for (int i = 0; i < 4; ++i)
        vertex.colour[i] = Clamped(layer.current.colour[i]);
    layer.primitive.push_back(vertex);
}

}  // namespace fixedgl

using namespace fixedgl;

void glBegin(GLenum mode)
{
    LayerState& layer = Layer();
    if (!layer.started)
        return;
    if (layer.recordingList)
        RecordCall(layer, {ListCall::Kind::begin, mode, {}});
    else
        BeginPrimitive(layer, mode);
}

void glEnd()
{
    LayerState& layer = Layer();
    if (!layer.started)
        return;
    if (layer.recordingList)
        RecordCall(layer, {ListCall::Kind::end, 0, {}});
    else
        EndPrimitive(layer);
}

void glVertex3f(GLfloat x, GLfloat y, GLfloat z)
{
    LayerState& layer = Layer();
    if (!layer.started)
        return;
    if (layer.recordingList)
        RecordCall(layer, {ListCall::Kind::vertex, 0, {x, y, z, 1.0f}});
    else
        SendVertex(layer, x, y, z);
}

void glTexCoord2f(GLfloat s, GLfloat t)
{
    LayerState& layer = Layer();
    if (!layer.started)
        return;
    if (layer.recordingList)
        RecordCall(layer, {ListCall::Kind::texCoord, 0, {s, t, 0.0f, 1.0f}});
    else
        SetTexCoord(layer, s, t);
}

void glColor4f(GLfloat red, GLfloat green, GLfloat blue, GLfloat alpha)
{
    LayerState& layer = Layer();
    if (!layer.started)
        return;
    if (layer.recordingList)
        RecordCall(layer, {ListCall::Kind::colour, 0, {red, green, blue, alpha}});
    else
        SetColour(layer, red, green, blue, alpha);
}

void glColor3f(GLfloat red, GLfloat green, GLfloat blue)
{
    glColor4f(red, green, blue, 1.0f);
}
