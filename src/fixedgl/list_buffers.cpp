// A display list's geometry on the GPU: its quads' corners in the list's own coordinates and their
// triangles' indices, copied once per replay a draw takes, so that the vertex shader can tell a
// vertex's replay from its index. The copies are made again only when a draw takes more replays
// than ever before.
#include "fixedgl/list_buffers.h"

#include <algorithm>
#include <cstddef>

#include "fixedgl/shaders.h"

namespace fixedgl {
namespace {

// Floor for the first fill: a draw of 3 replays still gets 64 copies, so small draws that follow
// need no new upload.
constexpr std::size_t fewestCopies = 64;

// Takes the corners of one begin/end pair and appends them to the list as indexed triangles. One
// to three corners left over after the last whole quad are dropped, as GL ignores an incomplete
// quad. The buffer is emptied for the next primitive.
void AddQuads(std::vector<ListVertex>& quad, DisplayList& list)
{
    for (std::size_t first = 0; first + 4 <= quad.size(); first += 4) {
        const auto base = static_cast<std::uint32_t>(list.vertices.size());
        list.vertices.insert(list.vertices.end(), quad.begin() + first, quad.begin() + first + 4);
        // Both triangles share the diagonal from corner 0 to corner 2 and keep the quad's winding.
        // The list's second quad has base 4 and gives 4, 5, 6 and 4, 6, 7.
        for (const std::uint32_t corner : {0u, 1u, 2u, 0u, 2u, 3u})
            list.indices.push_back(base + corner);
    }
    quad.clear();
}

// False where the list's replays need immediate mode: a primitive other than quads, a colour of
// its own, or a vertex before any texture coordinate.
bool ReadQuads(DisplayList& list)
{
    bool inside = false;
    bool texCoordSet = false;
    std::vector<ListVertex> primitive;
    for (const ListCall& call : list.calls) {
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
            AddQuads(primitive, list);
            break;
        case ListCall::Kind::texCoord:
            // Kept outside begin/end too, as GL does, so a coordinate set before glBegin reaches
            // the first vertex. After a full read this holds the last coordinate the list sets.
            list.lastTexCoord[0] = call.values[0];
            list.lastTexCoord[1] = call.values[1];
            texCoordSet = true;
            break;
        case ListCall::Kind::colour:
            return false;
        case ListCall::Kind::vertex:
            // A vertex before any coordinate would take whichever one is current at replay time,
            // which a buffer filled once cannot hold.
            if (!inside || !texCoordSet)
                return false;
            primitive.push_back({{call.values[0], call.values[1], call.values[2]},
                                 {list.lastTexCoord[0], list.lastTexCoord[1]}});
            break;
        }
    }
    // A list that ends inside a primitive, or sets no texture coordinate at all, is refused as
    // well; so is an empty list.
    return !inside && texCoordSet;
}

// The vertex array is bound before anything else because it records the attribute layouts and the
// index buffer. It stays bound on return, which BindListCopies relies on. No storage is allocated
// here.
void MakeVertexArray(EsFunctions& es, DisplayList& list)
{
    es.GenVertexArrays(1, &list.vertexArray);
    es.BindVertexArray(list.vertexArray);
    es.GenBuffers(1, &list.vertexBuffer);
    es.BindBuffer(esArrayBuffer, list.vertexBuffer);
    constexpr EsSizei stride = sizeof(ListVertex);
    es.EnableVertexAttribArray(positionAttribute);
    // Three floats feed the shader's vec4 position; GL fills the missing w with 1. There is no
    // colour attribute, since the replay shader fetches colours from a texture.
    es.VertexAttribPointer(positionAttribute, 3, esFloat, 0, stride,
                           EsOffset(offsetof(ListVertex, position)));
    es.EnableVertexAttribArray(texCoordAttribute);
    es.VertexAttribPointer(texCoordAttribute, 2, esFloat, 0, stride,
                           EsOffset(offsetof(ListVertex, texCoord)));
    es.GenBuffers(1, &list.indexBuffer);
    es.BindBuffer(esElementArrayBuffer, list.indexBuffer);
}

}  // namespace

void ReadListGeometry(DisplayList& list)
{
    // Emptied first because AddQuads appends: a list read again would otherwise keep its old quads
    // in front.
    list.vertices.clear();
    list.indices.clear();
    list.onGpu = ReadQuads(list);
    if (!list.onGpu) {
        // ReadQuads may fail after some quads were already added, so the partial geometry is
        // dropped.
        list.vertices.clear();
        list.indices.clear();
    }
}

void BindListCopies(LayerState& layer, DisplayList& list, std::size_t copies)
{
    EsFunctions& es = layer.es;
    if (!list.vertexArray)
        MakeVertexArray(es, list);
    else
        es.BindVertexArray(list.vertexArray);
    // Buffers that hold more copies than asked for still serve, as the copies a draw needs come
    // first.
    if (copies <= list.copies)
        return;
    // At least doubling keeps slowly rising counts from causing an upload each time: with 64
    // copies held, asking for 65 makes 128, while asking for 300 makes 300.
    copies = std::max({copies, 2 * list.copies, fewestCopies});
    const std::size_t count = list.vertices.size();
    std::vector<ListVertex> vertices;
    std::vector<std::uint32_t> indices;
    vertices.reserve(copies * count);
    indices.reserve(copies * list.indices.size());
    for (std::size_t copy = 0; copy < copies; ++copy) {
        vertices.insert(vertices.end(), list.vertices.begin(), list.vertices.end());
        // Each copy's indices are shifted past the copies before it, so that the shader's
        // gl_VertexID / listVertexCount gives the replay. With 8 vertices, index 5 of copy 2
        // becomes 21, and 21 / 8 is 2.
        for (const std::uint32_t index : list.indices)
            indices.push_back(static_cast<std::uint32_t>(copy * count) + index);
    }
    // The array buffer binding is not part of the vertex array's state and must be made again; the
    // index buffer's binding came back with the vertex array.
    es.BindBuffer(esArrayBuffer, list.vertexBuffer);
    es.BufferData(esArrayBuffer, static_cast<EsSizeiptr>(vertices.size() * sizeof(ListVertex)),
                  vertices.data(), esStaticDraw);
    es.BufferData(esElementArrayBuffer,
                  static_cast<EsSizeiptr>(indices.size() * sizeof(std::uint32_t)), indices.data(),
                  esStaticDraw);
    list.copies = copies;
}

void ReleaseListBuffers(LayerState& layer, DisplayList& list)
{
    if (!list.vertexArray)
        return;
    const EsUint buffers[2] = {list.vertexBuffer, list.indexBuffer};
    layer.es.DeleteBuffers(2, buffers);
    layer.es.DeleteVertexArrays(1, &list.vertexArray);
    // Zero names make a second release do nothing and make the next BindListCopies create new
    // objects. The copy count must fall to 0 with them, or that call would return early with empty
    // buffers. The CPU's vertices and indices stay for the refill.
    list.vertexArray = list.vertexBuffer = list.indexBuffer = 0;
    list.copies = 0;
}

}  // namespace fixedgl
