// Display lists: the vertex calls between glNewList and glEndList are recorded once, and each
// glCallList replays them through the current matrices, leaving the current colour and texture
// coordinate as the list's last calls set them, as GL does.
#include <GL/gl.h>

#include "fixedgl/layer_state.h"
#include "fixedgl/vertex_calls.h"

namespace fixedgl {

void RecordCall(LayerState& layer, const ListCall& call)
{
    layer.lists[layer.recordingList].push_back(call);
}

}  // namespace fixedgl

using namespace fixedgl;

GLuint glGenLists(GLsizei range)
{
    LayerState& layer = Layer();
    if (!layer.started || range <= 0)
        return 0;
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
    if (!layer.started || list == 0 || mode != GL_COMPILE || layer.recordingList)
        return;
    layer.recordingList = list;
    layer.lists[list].clear();
}

void glEndList()
{
    LayerState& layer = Layer();
    if (layer.started)
        layer.recordingList = 0;
}

void glCallList(GLuint list)
{
    LayerState& layer = Layer();
    if (!layer.started || layer.recordingList)
        return;
    const auto found = layer.lists.find(list);
    if (found == layer.lists.end())
        return;
    for (const ListCall& call : found->second) {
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
