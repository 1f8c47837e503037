// Drawing the batch: immediate vertices are uploaded once per draw, quads through indices shared
// by every batch. The replays of a display list are one draw of copies of the list's geometry
// kept in its buffers, with each replay's matrix and colour uploaded into two textures: no
// geometry is sent again. (Instanced drawing would serve as well on a GPU, but software
// renderers such as SwiftShader draw each instance as a draw of its own, at half the speed.)
#include "fixedgl/batch.h"

#include <algorithm>
#include <cstdint>

#include "fixedgl/list_buffers.h"
#include "fixedgl/shaders.h"

namespace fixedgl {
namespace {

constexpr std::size_t fewestQuadsIndexed = 1024;
constexpr std::size_t fewestReplayRows = 8;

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

// Makes both replay textures hold at least rows rows.
void SizeReplayTextures(LayerState& layer, std::size_t rows)
{
    if (rows <= layer.replayRows)
        return;
    rows = std::max({rows, 2 * layer.replayRows, fewestReplayRows});
    const auto height = static_cast<EsSizei>(rows);
    EsFunctions& es = layer.es;
    es.ActiveTexture(esTexture0 + replayMatrixUnit);
    es.TexImage2D(esTexture2d, 0, esRgba32f, replaysPerRow * 4, height, 0, esRgba, esFloat,
                  nullptr);
    es.ActiveTexture(esTexture0 + replayColourUnit);
    es.TexImage2D(esTexture2d, 0, esRgba8, replaysPerRow, height, 0, esRgba, esUnsignedByte,
                  nullptr);
    layer.replayRows = rows;
}

// The replays' matrices and colours into their textures: the full rows, then what is left.
void UploadReplays(LayerState& layer)
{
    const Batch& batch = layer.batch;
    const std::size_t fullRows = batch.replays / replaysPerRow;
    const std::size_t left = batch.replays % replaysPerRow;
    SizeReplayTextures(layer, fullRows + (left ? 1 : 0));
    EsFunctions& es = layer.es;
    const auto rows = static_cast<EsSizei>(fullRows);
    const auto leftWidth = static_cast<EsSizei>(left);
    const std::size_t uploaded = fullRows * replaysPerRow;
    es.ActiveTexture(esTexture0 + replayMatrixUnit);
    if (rows)
        es.TexSubImage2D(esTexture2d, 0, 0, 0, replaysPerRow * 4, rows, esRgba, esFloat,
                         batch.replayMatrices.data());
    if (left)
        es.TexSubImage2D(esTexture2d, 0, 0, rows, leftWidth * 4, 1, esRgba, esFloat,
                         batch.replayMatrices.data() + uploaded * 16);
    es.ActiveTexture(esTexture0 + replayColourUnit);
    if (rows)
        es.TexSubImage2D(esTexture2d, 0, 0, 0, replaysPerRow, rows, esRgba, esUnsignedByte,
                         batch.replayColours.data());
    if (left)
        es.TexSubImage2D(esTexture2d, 0, 0, rows, leftWidth, 1, esRgba, esUnsignedByte,
                         batch.replayColours.data() + uploaded * 4);
    es.ActiveTexture(esTexture0 + static_cast<EsEnum>(layer.current.activeUnit));
}

void DrawReplays(LayerState& layer, const Program& program)
{
    const Batch& batch = layer.batch;
    DisplayList& list = layer.lists[batch.list];
    EsFunctions& es = layer.es;
    es.Uniform1i(program.listVertexCount, static_cast<EsInt>(list.vertices.size()));
    UploadReplays(layer);
    BindListCopies(layer, list, batch.replays);
    es.DrawElements(esTriangles, static_cast<EsSizei>(batch.replays * list.indices.size()),
                    esUnsignedInt, nullptr);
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
    if (replays ? batch.replays == 0 : ready == 0)
        return;
    const AttributeState& state = layer.current;
    const bool textured = state.texture2d[0] && state.boundTexture[0] != 0;
    const Program& program =
        replays ? (textured ? layer.texturedReplayProgram : layer.flatReplayProgram)
                : (textured ? layer.texturedProgram : layer.flatProgram);
    EsFunctions& es = layer.es;
    es.UseProgram(program.name);
    es.Uniform1f(program.pointSize, state.pointSize);
    if (replays) {
        DrawReplays(layer, program);
        batch.replays = 0;
        batch.replayMatrices.clear();
        batch.replayColours.clear();
        return;
    }
    DrawImmediate(layer, ready);
    batch.vertices.erase(batch.vertices.begin(),
                         batch.vertices.begin() + static_cast<std::ptrdiff_t>(ready));
    batch.primitiveStart = 0;
}

}  // namespace fixedgl
