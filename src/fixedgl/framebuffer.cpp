// The frame itself: clears, viewport and scissor, and the queries the show and its image upload
// make.
#include <GL/gl.h>

#include <algorithm>

#include "fixedgl/errors.h"
#include "fixedgl/state_changes.h"

using namespace fixedgl;

void glClear(GLbitfield mask)
{
    LayerState& layer = Layer();
    if (!layer.started)
        return;
    // Vertices still waiting were sent before the clear; drawn after it, they would survive a
    // clear meant to wipe them.
    FlushBatch(layer);
    // ES rejects the whole clear if the mask has a bit it does not know, so other bits are
    // dropped: 0x4300 becomes 0x4100, colour and depth.
    layer.es.Clear(mask & (GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT));
}

void glClearColor(GLclampf red, GLclampf green, GLclampf blue, GLclampf alpha)
{
    LayerState& layer = Layer();
    if (!layer.started)
        return;
    const float colour[4] = {red, green, blue, alpha};
    float clamped[4];
    // Brings each component into 0 to 1: 1.5 becomes 1 and -0.2 becomes 0.
    for (int i = 0; i < 4; ++i)
        clamped[i] = std::min(1.0f, std::max(0.0f, colour[i]));
    SetClearColour(layer, clamped);
}

void glViewport(GLint x, GLint y, GLsizei width, GLsizei height)
{
    LayerState& layer = Layer();
    if (!layer.started)
        return;
    // Only the size is checked: a negative x or y and a zero size go through. A refused call
    // leaves the viewport as it was.
    if (width < 0 || height < 0) {
        Refuse(layer, GL_INVALID_VALUE, "glViewport", "a negative size");
        return;
    }
    const int box[4] = {x, y, width, height};
    SetViewport(layer, box);
}

void glScissor(GLint x, GLint y, GLsizei width, GLsizei height)
{
    LayerState& layer = Layer();
    if (!layer.started)
        return;
    if (width < 0 || height < 0) {
        Refuse(layer, GL_INVALID_VALUE, "glScissor", "a negative size");
        return;
    }
    const int box[4] = {x, y, width, height};
    SetScissorBox(layer, box);
}

// Answers from the layer's own state without asking ES. values needs room for 16 floats for a
// matrix and 4 for the clear colour; a refused query leaves it unwritten.
void glGetFloatv(GLenum name, GLfloat* values)
{
    LayerState& layer = Layer();
    if (!layer.started)
        return;
    // The stacks hold doubles, so the top matrix is narrowed to float one element at a time.
    const double* matrix = nullptr;
    if (name == GL_MODELVIEW_MATRIX)
        matrix = layer.modelView.back().m;
    else if (name == GL_PROJECTION_MATRIX)
        matrix = layer.projection.back().m;
    if (matrix) {
        for (int i = 0; i < 16; ++i)
            values[i] = static_cast<float>(matrix[i]);
    } else if (name == GL_COLOR_CLEAR_VALUE) {
        std::copy(layer.current.clearColour, layer.current.clearColour + 4, values);
    } else {
        Refuse(layer, GL_INVALID_ENUM, "glGetFloatv", "a query the layer does not answer");
    }
}

// The limits come from ES; the image upload asks for them.
void glGetIntegerv(GLenum name, GLint* values)
{
    LayerState& layer = Layer();
    if (!layer.started)
        return;
    if (name == GL_MAX_TEXTURE_SIZE || name == GL_MAX_3D_TEXTURE_SIZE)
        layer.es.GetIntegerv(name, values);
    else
        Refuse(layer, GL_INVALID_ENUM, "glGetIntegerv", "a query the layer does not answer");
}

// Without a started layer there is no answer, as GL gives none without a context.
const GLubyte* glGetString(GLenum name)
{
    LayerState& layer = Layer();
    if (!layer.started)
        return nullptr;
    // The name goes to ES unchecked; if ES rejects it, the error waits there until glGetError has
    // handed out the layer's own.
    return layer.es.GetString(name);
}
