// The state changes shared by the GL calls and the attribute stack's restore.
#include "fixedgl/state_changes.h"

#include <algorithm>
#include <utility>

namespace fixedgl {
namespace {

// GL clamps the depth range to 0..1; ES does the same.
double ClampedUnit(double value)
{
    // -0.5 becomes 0 and 1.5 becomes 1.
    return std::min(1.0, std::max(0.0, value));
}

// A capability ES has, handed on as it changes.
void SetEsCapability(LayerState& layer, bool& kept, EsEnum esCapability, bool on)
{
    // A repeated setting costs neither a flush nor an ES call. This relies on the kept value
    // matching what ES has.
    if (kept == on)
        return;
    // Vertices gathered so far belong to the old setting, so they go out before either the kept
    // value or ES changes. The setters below follow the same order.
    FlushBatch(layer);
    kept = on;
    if (on)
        layer.es.Enable(esCapability);
    else
        layer.es.Disable(esCapability);
}

// A capability only the shaders' choice or nothing at all depends on.
void SetLayerCapability(LayerState& layer, bool& kept, bool on, bool drawn)
{
    if (kept == on)
        return;
    // Where drawing does not depend on the capability, the batch can go on growing across the
    // change.
    if (drawn)
        FlushBatch(layer);
    kept = on;
}

bool SameBox(const int a[4], const int b[4])
{
    return std::equal(a, a + 4, b);
}

}  // namespace

// Returns false only for a capability not kept here, leaving the answer to the caller; a setting
// that was already in force still counts as handled.
bool SetCapability(LayerState& layer, GLenum capability, bool on)
{
    AttributeState& state = layer.current;
    // Texturing and coordinate generation are kept per texture unit, and the call acts on the
    // active one; the other capabilities have a single value.
    const int unit = state.activeUnit;
    switch (capability) {
    case GL_BLEND:
        SetEsCapability(layer, state.blend, esBlend, on);
        return true;
    case GL_DEPTH_TEST:
        SetEsCapability(layer, state.depthTest, esDepthTest, on);
        return true;
    case GL_SCISSOR_TEST:
        SetEsCapability(layer, state.scissorTest, esScissorTest, on);
        return true;
    case GL_TEXTURE_2D:
        // Only unit 0 is drawn with: the show never enables another.
        SetLayerCapability(layer, state.texture2d[unit], on, unit == 0);
        return true;
    case GL_LIGHTING:
        SetLayerCapability(layer, state.lighting, on, false);
        return true;
    case GL_TEXTURE_GEN_S:
        SetLayerCapability(layer, state.texGenS[unit], on, false);
        return true;
    case GL_TEXTURE_GEN_T:
        SetLayerCapability(layer, state.texGenT[unit], on, false);
        return true;
    default:
        return false;
    }
}

// Both factors are compared together, since one ES call sets the pair.
void SetBlendFunc(LayerState& layer, GLenum source, GLenum destination)
{
    AttributeState& state = layer.current;
    if (state.blendSource == source && state.blendDestination == destination)
        return;
    FlushBatch(layer);
    state.blendSource = source;
    state.blendDestination = destination;
    layer.es.BlendFunc(source, destination);
}

void SetDepthMask(LayerState& layer, bool on)
{
    if (layer.current.depthMask == on)
        return;
    FlushBatch(layer);
    layer.current.depthMask = on;
    layer.es.DepthMask(on ? 1 : 0);
}

// Makes no ES call because ES has no point size state: the size reaches the vertex shader as a
// uniform.
void SetPointSize(LayerState& layer, float size)
{
    if (layer.current.pointSize == size)
        return;
    // Only points are drawn with the size, so a batch of another kind need not be broken up.
    if (layer.batch.kind == Batch::Kind::points)
        FlushBatch(layer);
    layer.current.pointSize = size;
}

// Only recorded: ES 3.0 has no texture environment to hand it to, and the batch is left alone.
void SetTextureEnvMode(LayerState& layer, int unit, GLenum mode)
{
    layer.current.textureEnvMode[unit] = mode;
}

// Needs no flush, as the clear colour affects clears and not the vertices waiting in the batch.
void SetClearColour(LayerState& layer, const float colour[4])
{
    float* kept = layer.current.clearColour;
    std::copy(colour, colour + 4, kept);
    layer.es.ClearColor(kept[0], kept[1], kept[2], kept[3]);
}

// The box is x, y, width and height, in the order glViewport takes them; a change in one of them
// is enough to flush.
void SetViewport(LayerState& layer, const int box[4])
{
    if (SameBox(layer.current.viewport, box))
        return;
    FlushBatch(layer);
    std::copy(box, box + 4, layer.current.viewport);
    layer.es.Viewport(box[0], box[1], box[2], box[3]);
}

void SetScissorBox(LayerState& layer, const int box[4])
{
    if (SameBox(layer.current.scissorBox, box))
        return;
    FlushBatch(layer);
    std::copy(box, box + 4, layer.current.scissorBox);
    layer.es.Scissor(box[0], box[1], box[2], box[3]);
}

// Unlike its neighbours this does not compare with the kept range, so each call flushes. The range
// is kept in double and narrowed only for ES, whose call takes floats.
void SetDepthRange(LayerState& layer, double nearValue, double farValue)
{
    FlushBatch(layer);
    layer.current.depthRange[0] = ClampedUnit(nearValue);
    layer.current.depthRange[1] = ClampedUnit(farValue);
    layer.es.DepthRangef(static_cast<float>(layer.current.depthRange[0]),
                         static_cast<float>(layer.current.depthRange[1]));
}

// Needs no flush: the active unit decides which unit later texture calls address, not what the
// waiting vertices are drawn with.
void SetActiveUnit(LayerState& layer, int unit)
{
    if (layer.current.activeUnit == unit)
        return;
    layer.current.activeUnit = unit;
    layer.es.ActiveTexture(esTexture0 + static_cast<EsEnum>(unit));
}

// Binds on the given unit, whichever is active, and leaves the active unit as it was. Binding on
// unit 1 while 0 is active selects 1, binds, then selects 0 again.
void BindUnitTexture(LayerState& layer, int unit, GLuint texture)
{
    GLuint& bound = layer.current.boundTexture[unit];
    if (bound == texture)
        return;
    // The textured programs sample their picture from unit 0, so a binding on another unit cannot
    // change the waiting vertices.
    if (unit == 0)
        FlushBatch(layer);
    bound = texture;
    const int active = layer.current.activeUnit;
    if (unit != active)
        layer.es.ActiveTexture(esTexture0 + static_cast<EsEnum>(unit));
    layer.es.BindTexture(esTexture2d, texture);
    // Without this, ES's active unit would differ from the kept one, and SetActiveUnit would skip
    // the call that puts it right.
    if (unit != active)
        layer.es.ActiveTexture(esTexture0 + static_cast<EsEnum>(active));
}

// Sends the kept state without comparing. After Restore the context is new while the kept values
// are unchanged, so the setters above would see no difference and send nothing. Texture bindings
// are not sent: Restore has set the kept ones to 0, as in a new context.
void HandStateToEs(LayerState& layer)
{
    const AttributeState& state = layer.current;
    EsFunctions& es = layer.es;
    // Just the capabilities ES has; texturing, lighting and coordinate generation are known to the
    // layer alone.
    const std::pair<bool, EsEnum> capabilities[] = {
        {state.blend, esBlend}, {state.depthTest, esDepthTest}, {state.scissorTest, esScissorTest}};
    for (const auto& [on, capability] : capabilities) {
        if (on)
            es.Enable(capability);
        else
            es.Disable(capability);
    }
    es.BlendFunc(state.blendSource, state.blendDestination);
    es.DepthMask(state.depthMask ? 1 : 0);
    es.ClearColor(state.clearColour[0], state.clearColour[1], state.clearColour[2],
                  state.clearColour[3]);
    es.Viewport(state.viewport[0], state.viewport[1], state.viewport[2], state.viewport[3]);
    es.Scissor(state.scissorBox[0], state.scissorBox[1], state.scissorBox[2], state.scissorBox[3]);
    es.DepthRangef(static_cast<float>(state.depthRange[0]),
                   static_cast<float>(state.depthRange[1]));
    es.ActiveTexture(esTexture0 + static_cast<EsEnum>(state.activeUnit));
    // Pixel storage settings belong to the context too, so those kept in the layer are given to
    // the new one.
    for (const auto& [name, value] : layer.pixelStore)
        es.PixelStorei(name, value);
}

}  // namespace fixedgl
