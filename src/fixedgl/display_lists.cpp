// Display lists: the vertex calls between glNewList and glEndList are recorded once. A list of
// quads that sets a texture coordinate before each vertex and no colour of its own (the column
// box) is kept as geometry for the GPU, and its replays are drawn from GPU buffers, many per
// draw, each with the matrices and colour of its call (batch.cpp). Any other list is replayed call
// by call through immediate mode. Either way a replay leaves the current colour and texture
// coordinate as the list's last calls set them, as GL does.
#include <GL/gl.h>

#include "fixedgl/batch.h"
#include "fixedgl/errors.h"
#include "fixedgl/list_buffers.h"
#include "fixedgl/vertex_calls.h"

namespace fixedgl {
namespace {

void Replay(LayerState& layer, const std::vector<ListCall>& calls)
{
    for (const ListCall& call : calls) {
        const float* v = call.values;
        switch (call.kind) {
        case ListCall::Kind::begin:
            BeginPrimitive(layer, call.mode);
            break;
        case ListCall::Kind::end:
            EndPrimitive(layer);
            break;
        case ListCall::Kind::texCoord:
            SetTexCoord(layer, v[0], v[1]);
            break;
        case ListCall::Kind::colour:
            SetColour(layer, v[0], v[1], v[2], v[3]);
            break;
        case ListCall::Kind::vertex:
            SendVertex(layer, v[0], v[1], v[2]);
            break;
        }
    }
}

// A draw takes at most this many replays: 256 rows of the replay textures.
constexpr std::size_t mostReplaysPerDraw = 65536;

void AddReplay(LayerState& layer, GLuint list)
{
    StartBatch(layer, Batch::Kind::replays, list);
    Batch& batch = layer.batch;
    if (batch.replays == mostReplaysPerDraw)
        FlushBatch(layer);
    const double* m = CombinedMatrix(layer).m;
    for (int i = 0; i < 16; ++i)
        batch.replayMatrices.push_back(static_cast<float>(m[i]));
    unsigned char colour[4];
    ColourBytes(layer.current.colour, colour);
    batch.replayColours.insert(batch.replayColours.end(), colour, colour + 4);
    ++batch.replays;
}

}  // namespace

void RecordCall(LayerState& layer, const ListCall& call)
{
    layer.lists[layer.recordingList].calls.push_back(call);
}

}  // namespace fixedgl

using namespace fixedgl;

GLuint glGenLists(GLsizei range)
{
    LayerState& layer = Layer();
    if (!layer.started)
        return 0;
    if (range <= 0) {
        Refuse(layer, GL_INVALID_VALUE, "glGenLists", "a range of no lists");
        return 0;
    }
    const GLuint first = layer.nextListName;
    for (GLsizei i = 0; i < range; ++i)
        layer.lists[first + static_cast<GLuint>(i)];
    layer.nextListName += static_cast<GLuint>(range);
    return first;
}

// Only GL_COMPILE is offered: the show compiles its list and calls it afterwards.
void glNewList(GLuint list, GLenum mode)
{
    LayerState& layer = Layer();
    if (!layer.started)
        return;
    if (list == 0) {
        Refuse(layer, GL_INVALID_VALUE, "glNewList", "list 0");
        return;
    }
    if (mode != GL_COMPILE) {
        Refuse(layer, GL_INVALID_ENUM, "glNewList", "only GL_COMPILE is offered");
        return;
    }
    if (layer.recordingList || layer.insidePrimitive) {
        Refuse(layer, GL_INVALID_OPERATION, "glNewList",
               "called while a list or primitive is open");
        return;
    }
    if (layer.batch.kind == Batch::Kind::replays && layer.batch.list == list)
        FlushBatch(layer);
    layer.recordingList = list;
    DisplayList& compiled = layer.lists[list];
    ReleaseListBuffers(layer, compiled);
    compiled.calls.clear();
}

void glEndList()
{
    LayerState& layer = Layer();
    if (!layer.started)
        return;
    if (!layer.recordingList) {
        Refuse(layer, GL_INVALID_OPERATION, "glEndList", "called without glNewList");
        return;
    }
    ReadListGeometry(layer.lists[layer.recordingList]);
    layer.recordingList = 0;
}

void glCallList(GLuint list)
{
    LayerState& layer = Layer();
    if (!layer.started)
        return;
    if (layer.recordingList) {
        Refuse(layer, GL_INVALID_OPERATION, "glCallList",
               "lists calling lists are not offered while compiling");
        return;
    }
    // Calling a list that was never compiled does nothing in GL either.
    const auto found = layer.lists.find(list);
    if (found == layer.lists.end())
        return;
    const DisplayList& compiled = found->second;
    if (!compiled.onGpu || layer.insidePrimitive) {
        Replay(layer, compiled.calls);
        return;
    }
    if (!compiled.indices.empty())
        AddReplay(layer, list);
    SetTexCoord(layer, compiled.lastTexCoord[0], compiled.lastTexCoord[1]);
}
