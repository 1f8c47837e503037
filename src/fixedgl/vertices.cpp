// Immediate-mode vertices: each is carried through the matrices as it is sent and goes straight
// into the batch; a quad is drawn as two indexed triangles.
#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "fixedgl/batch.h"
#include "fixedgl/errors.h"
#include "fixedgl/vertex_calls.h"

namespace fixedgl {
namespace {

constexpr std::size_t quadCorners = 4;

}  // namespace

// Only the top of each stack enters the product, so code that pushes, pops or alters either stack
// must set combinedStale, or later vertices keep the old transform. The reference points into the
// layer and shows the new product after a rebuild.
const Matrix& CombinedMatrix(LayerState& layer)
{
    if (layer.combinedStale) {
        layer.combined = Multiply(layer.projection.back(), layer.modelView.back());
        layer.combinedStale = false;
    }
    return layer.combined;
}

void ColourBytes(const float colour[4], unsigned char bytes[4])
{
    // Clamping comes before scaling so that the rounded value fits a byte: 0.5 gives 127.5 and is
    // stored as 128, while 1.7 gives 255 and -0.2 gives 0.
    for (int i = 0; i < 4; ++i)
        bytes[i] = static_cast<unsigned char>(
            std::lround(std::min(1.0f, std::max(0.0f, colour[i])) * 255.0f));
}

void BeginPrimitive(LayerState& layer, GLenum mode)
{
    if (layer.insidePrimitive) {
        Refuse(layer, GL_INVALID_OPERATION, "glBegin", "called between glBegin and glEnd");
        return;
    }
    // Set even for a mode refused below, so that SendVertex drops its vertices without a further
    // error and the matching glEnd still closes it.
    layer.insidePrimitive = true;
    layer.primitiveMode = mode;
    layer.primitiveRefused = mode != GL_POINTS && mode != GL_QUADS;
    if (layer.primitiveRefused) {
        // Room for the text even if mode prints as eight hex digits: 53 characters and the
        // terminator.
        char reason[64];
        std::snprintf(reason, sizeof reason, "mode 0x%04X is not offered, only points and quads",
                      mode);
        Refuse(layer, GL_INVALID_ENUM, "glBegin", reason);
        return;
    }
    StartBatch(layer, mode == GL_POINTS ? Batch::Kind::points : Batch::Kind::quads);
    // Read after StartBatch, so that it counts the vertices that call leaves in the batch.
    layer.batch.primitiveStart = layer.batch.vertices.size();
}

void EndPrimitive(LayerState& layer)
{
    if (!layer.insidePrimitive) {
        Refuse(layer, GL_INVALID_OPERATION, "glEnd", "called without glBegin");
        return;
    }
    layer.insidePrimitive = false;
    if (layer.primitiveRefused || layer.primitiveMode != GL_QUADS)
        return;
    // A quad left without its fourth corner is not drawn.
    std::vector<Vertex>& vertices = layer.batch.vertices;
    // With primitiveStart 8 and 18 vertices, 10 were sent; 10 / 4 * 4 keeps 8, so the batch
    // shrinks to 16. Stray corners left in would shift the grouping of every later quad in the
    // batch. Points need no such trimming.
    const std::size_t sent = vertices.size() - layer.batch.primitiveStart;
    vertices.resize(layer.batch.primitiveStart + sent / quadCorners * quadCorners);
}

void SetTexCoord(LayerState& layer, float s, float t)
{
    layer.current.texCoord[0] = s;
    layer.current.texCoord[1] = t;
}

// Kept as unclamped floats; SendVertex converts them for each vertex, so a change affects only the
// vertices sent after it.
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
    if (!layer.insidePrimitive) {
        Refuse(layer, GL_INVALID_OPERATION, "glVertex3f", "called outside glBegin and glEnd");
        return;
    }
    if (layer.primitiveRefused)
        return;
    Vertex& vertex = layer.batch.vertices.emplace_back();
    // The position is stored already transformed, so vertices sent under different matrices can
    // share one batch.
    TransformPoint(CombinedMatrix(layer), x, y, z, vertex.clip);
    vertex.texCoord[0] = layer.current.texCoord[0];
    vertex.texCoord[1] = layer.current.texCoord[1];
    ColourBytes(layer.current.colour, vertex.colour);
}

}  // namespace fixedgl

using namespace fixedgl;

void glBegin(GLenum mode)
{
    LayerState& layer = Layer();
    if (!layer.started)
        return;
    // A list being compiled takes the call instead, so an unsupported mode is not refused here:
    // that check sits in BeginPrimitive.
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
    // Alpha returns to 1 here, even after a glColor4f that set 0.5.
    glColor4f(red, green, blue, 1.0f);
}
