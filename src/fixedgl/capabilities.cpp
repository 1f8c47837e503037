// The fixed-function switches and settings the show uses: capabilities, blending, the depth
// mask and range, shading, hints and the point size.
#include <GL/gl.h>

#include "fixedgl/errors.h"
#include "fixedgl/state_changes.h"

using namespace fixedgl;

void glEnable(GLenum capability)
{
    LayerState& layer = Layer();
    if (layer.started && !SetCapability(layer, capability, true))
        Refuse(layer, GL_INVALID_ENUM, "glEnable", "a capability the layer does not offer");
}

void glDisable(GLenum capability)
{
    LayerState& layer = Layer();
    if (layer.started && !SetCapability(layer, capability, false))
        Refuse(layer, GL_INVALID_ENUM, "glDisable", "a capability the layer does not offer");
}

void glBlendFunc(GLenum source, GLenum destination)
{
    LayerState& layer = Layer();
    if (layer.started)
        SetBlendFunc(layer, source, destination);
}

void glDepthMask(GLboolean flag)
{
    LayerState& layer = Layer();
    if (layer.started)
        SetDepthMask(layer, flag != GL_FALSE);
}

void glDepthRange(GLclampd nearValue, GLclampd farValue)
{
    LayerState& layer = Layer();
    if (layer.started)
        SetDepthRange(layer, nearValue, farValue);
}

// Colours are always interpolated: flat shading is not offered.
void glShadeModel(GLenum mode)
{
    LayerState& layer = Layer();
    if (!layer.started)
        return;
    if (mode == GL_SMOOTH)
        layer.current.shadeModel = mode;
    else
        Refuse(layer, GL_INVALID_ENUM, "glShadeModel", "only GL_SMOOTH is offered");
}

// Texture coordinates are always interpolated in perspective, so the hint is only kept.
void glHint(GLenum target, GLenum mode)
{
    LayerState& layer = Layer();
    if (!layer.started)
        return;
    if (target == GL_PERSPECTIVE_CORRECTION_HINT)
        layer.current.perspectiveHint = mode;
    else
        Refuse(layer, GL_INVALID_ENUM, "glHint", "only GL_PERSPECTIVE_CORRECTION_HINT is offered");
}

void glPointSize(GLfloat size)
{
    LayerState& layer = Layer();
    if (!layer.started)
        return;
    if (size > 0.0f)
        SetPointSize(layer, size);
    else
        Refuse(layer, GL_INVALID_VALUE, "glPointSize", "a size of 0 or less");
}
