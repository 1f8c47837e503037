// A display list's geometry in GPU buffers: its quads' corners once, in the list's coordinates,
// and their triangles' indices; the replays' model-view rows and colours come per instance.
#include "fixedgl/list_buffers.h"

#include <cstddef>
#include <cstdint>

#include "fixedgl/shaders.h"

namespace fixedgl {
namespace {

struct ListGeometry {
    std::vector<ListVertex> vertices;
    std::vector<std::uint32_t> indices;
    float lastTexCoord[2] = {};
};

void AddQuads(std::vector<ListVertex>& quad, ListGeometry& geometry)
{
    for (std::size_t first = 0; first + 4 <= quad.size(); first += 4) {
        const auto base = static_cast<std::uint32_t>(geometry.vertices.size());
        geometry.vertices.insert(geometry.vertices.end(), quad.begin() + first,
                                 quad.begin() + first + 4);
        for (const std::uint32_t corner : {0u, 1u, 2u, 0u, 2u, 3u})
            geometry.indices.push_back(base + corner);
    }
    quad.clear();
}

// The list's geometry, or false where its replays need immediate mode: a primitive other than
// quads, a colour of its own, or a vertex before any texture coordinate.
bool ReadGeometry(const std::vector<ListCall>& calls, ListGeometry& geometry)
{
    bool inside = false;
    bool texCoordSet = false;
    std::vector<ListVertex> primitive;
    for (const ListCall& call : calls) {
        switch (call.kind) {
        case ListCall::Kind::begin:
            if (inside || call.mode != GL_QUADS)
                return false;
            inside = true;
            break;
        case ListCall::Kind::end:
            if (!inside)
                return false;
            inside = false;
            AddQuads(primitive, geometry);
            break;
        case ListCall::Kind::texCoord:
            geometry.lastTexCoord[0] = call.values[0];
            geometry.lastTexCoord[1] = call.values[1];
            texCoordSet = true;
            break;
        case ListCall::Kind::colour:
            return false;
        case ListCall::Kind::vertex:
            if (!inside || !texCoordSet)
                return false;
            primitive.push_back({{call.values[0], call.values[1], call.values[2]},
                                 {geometry.lastTexCoord[0], geometry.lastTexCoord[1]}});
            break;
        }
    }
    return !inside && texCoordSet;
}

const void* Offset(std::size_t bytes)
{
    return reinterpret_cast<const void*>(bytes);
}

void DescribeInstances(EsFunctions& es, EsUint instanceBuffer)
{
    constexpr EsSizei stride = sizeof(Instance);
    es.BindBuffer(esArrayBuffer, instanceBuffer);
    es.EnableVertexAttribArray(colourAttribute);
    es.VertexAttribPointer(colourAttribute, 4, esUnsignedByte, 1, stride,
                           Offset(offsetof(Instance, colour)));
    es.VertexAttribDivisor(colourAttribute, 1);
    for (EsUint column = 0; column < matrixColumns; ++column) {
        const EsUint attribute = matrixColumnAttribute + column;
        es.EnableVertexAttribArray(attribute);
        es.VertexAttribPointer(attribute, 4, esFloat, 0, stride,
                               Offset(offsetof(Instance, matrix) + column * 4 * sizeof(float)));
        es.VertexAttribDivisor(attribute, 1);
    }
}

}  // namespace

void MakeListBuffers(LayerState& layer, DisplayList& list)
{
    ListGeometry geometry;
    if (!ReadGeometry(list.calls, geometry))
        return;
    EsFunctions& es = layer.es;
    es.GenVertexArrays(1, &list.vertexArray);
    es.BindVertexArray(list.vertexArray);
    es.GenBuffers(1, &list.vertexBuffer);
    es.BindBuffer(esArrayBuffer, list.vertexBuffer);
    es.BufferData(esArrayBuffer,
                  static_cast<EsSizeiptr>(geometry.vertices.size() * sizeof(ListVertex)),
                  geometry.vertices.data(), esStaticDraw);
    constexpr EsSizei stride = sizeof(ListVertex);
    es.EnableVertexAttribArray(positionAttribute);
    es.VertexAttribPointer(positionAttribute, 3, esFloat, 0, stride,
                           Offset(offsetof(ListVertex, position)));
    es.EnableVertexAttribArray(texCoordAttribute);
    es.VertexAttribPointer(texCoordAttribute, 2, esFloat, 0, stride,
                           Offset(offsetof(ListVertex, texCoord)));
    es.GenBuffers(1, &list.indexBuffer);
    es.BindBuffer(esElementArrayBuffer, list.indexBuffer);
    es.BufferData(esElementArrayBuffer,
                  static_cast<EsSizeiptr>(geometry.indices.size() * sizeof(std::uint32_t)),
                  geometry.indices.data(), esStaticDraw);
    DescribeInstances(es, layer.instanceBuffer);
    es.BindVertexArray(layer.vertexArray);
    list.indexCount = static_cast<EsSizei>(geometry.indices.size());
    list.lastTexCoord[0] = geometry.lastTexCoord[0];
    list.lastTexCoord[1] = geometry.lastTexCoord[1];
    list.onGpu = true;
}

void ReleaseListBuffers(LayerState& layer, DisplayList& list)
{
    if (!list.onGpu)
        return;
    const EsUint buffers[2] = {list.vertexBuffer, list.indexBuffer};
    layer.es.DeleteBuffers(2, buffers);
    layer.es.DeleteVertexArrays(1, &list.vertexArray);
    list.onGpu = false;
    list.vertexArray = list.vertexBuffer = list.indexBuffer = 0;
    list.indexCount = 0;
}

}  // namespace fixedgl
