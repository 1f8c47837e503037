// The fixed-function switches and settings the show uses: capabilities, blending, the depth
// mask and range, shading, hints and the point size.
#include <GL/gl.h>

#include "fixedgl/state_changes.h"

using namespace fixedgl;

void glEnable(GLenum capability)
{
    LayerState& layer = Layer();
    if (layer.started)
        SetCapability(layer, capability, true);
}

void glDisable(GLenum capability)
{
    LayerState& layer = Layer();
    if (layer.started)
        SetCapability(layer, capability, false);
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
    if (layer.started && mode == GL_SMOOTH)
        layer.current.shadeModel = mode;
}

// Texture coordinates are always interpolated in perspective, so the hint is only kept.
void glHint(GLenum target, GLenum mode)
{
    LayerState& layer = Layer();
    if (layer.started && target == GL_PERSPECTIVE_CORRECTION_HINT)
        layer.current.perspectiveHint = mode;
}

void glPointSize(GLfloat size)
{
    LayerState& layer = Layer();
    if (layer.started && size > 0.0f)
        SetPointSize(layer, size);
}
