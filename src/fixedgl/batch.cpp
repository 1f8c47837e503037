// Drawing the batch: immediate vertices are uploaded once per draw, quads through indices shared
// by every batch; the replays of a display list are one instanced draw of the list's buffers.
#include "fixedgl/batch.h"

#include <algorithm>
#include <cstdint>

namespace fixedgl {
namespace {

constexpr std::size_t fewestQuadsIndexed = 1024;

// The indices of quads 0..count-1 as two triangles each, kept in immediate mode's vertex array.
void IndexQuads(LayerState& layer, std::size_t count)
{
    if (count <= layer.quadsIndexed)
        return;
    count = std::max({count, 2 * layer.quadsIndexed, fewestQuadsIndexed});
    std::vector<std::uint32_t> indices;
    indices.reserve(count * 6);
    for (std::uint32_t quad = 0; quad < count; ++quad) {
        const std::uint32_t first = quad * 4;
        for (const std::uint32_t corner : {0u, 1u, 2u, 0u, 2u, 3u})
            indices.push_back(first + corner);
    }
    layer.es.BufferData(esElementArrayBuffer,
                        static_cast<EsSizeiptr>(indices.size() * sizeof(indices[0])),
                        indices.data(), esStaticDraw);
    layer.quadsIndexed = count;
}

void DrawImmediate(LayerState& layer, std::size_t count)
{
    EsFunctions& es = layer.es;
    const Batch& batch = layer.batch;
    es.BindVertexArray(layer.vertexArray);
    es.BindBuffer(esArrayBuffer, layer.vertexBuffer);
    es.BufferData(esArrayBuffer, static_cast<EsSizeiptr>(count * sizeof(Vertex)),
                  batch.vertices.data(), esStreamDraw);
    if (batch.kind == Batch::Kind::points) {
        es.DrawArrays(esPoints, 0, static_cast<EsSizei>(count));
        return;
    }
    const std::size_t quads = count / 4;
    IndexQuads(layer, quads);
    es.DrawElements(esTriangles, static_cast<EsSizei>(quads * 6), esUnsignedInt, nullptr);
}

void DrawReplays(LayerState& layer)
{
    EsFunctions& es = layer.es;
    const Batch& batch = layer.batch;
    const DisplayList& list = layer.lists[batch.list];
    es.BindVertexArray(list.vertexArray);
    es.BindBuffer(esArrayBuffer, layer.instanceBuffer);
    es.BufferData(esArrayBuffer, static_cast<EsSizeiptr>(batch.instances.size() * sizeof(Instance)),
                  batch.instances.data(), esStreamDraw);
    es.DrawElementsInstanced(esTriangles, list.indexCount, esUnsignedInt, nullptr,
                             static_cast<EsSizei>(batch.instances.size()));
}

}  // namespace

void StartBatch(LayerState& layer, Batch::Kind kind, GLuint list)
{
    const Batch& batch = layer.batch;
    if (batch.kind != kind || batch.list != list)
        FlushBatch(layer);
    layer.batch.kind = kind;
    layer.batch.list = list;
}

void FlushBatch(LayerState& layer)
{
    Batch& batch = layer.batch;
    // A primitive still being sent stays for the next draw.
    const bool sending = layer.insidePrimitive && !layer.primitiveRefused;
    const std::size_t ready = sending ? std::min(batch.primitiveStart, batch.vertices.size())
                                      : batch.vertices.size();
    const bool replays = batch.kind == Batch::Kind::replays;
    if (replays ? batch.instances.empty() : ready == 0)
        return;
    const AttributeState& state = layer.current;
    const bool textured = state.texture2d[0] && state.boundTexture[0] != 0;
    const Program& program = textured ? layer.texturedProgram : layer.flatProgram;
    EsFunctions& es = layer.es;
    es.UseProgram(program.name);
    es.Uniform1f(program.pointSize, state.pointSize);
    if (replays) {
        DrawReplays(layer);
        batch.instances.clear();
        return;
    }
    DrawImmediate(layer, ready);
    batch.vertices.erase(batch.vertices.begin(),
                         batch.vertices.begin() + static_cast<std::ptrdiff_t>(ready));
    batch.primitiveStart = 0;
}

}  // namespace fixedgl
