// The attribute stack: glPushAttrib saves the groups its mask names, glPopAttrib gives each
// saved value back through the same changes the GL calls make.
#include <GL/gl.h>

#include "fixedgl/errors.h"
#include "fixedgl/state_changes.h"

namespace fixedgl {
namespace {

// GL's smallest required depth.
constexpr std::size_t attributeStackDepth = 16;

void RestoreEnables(LayerState& layer, const AttributeState& saved)
{
    SetCapability(layer, GL_LIGHTING, saved.lighting);
    SetCapability(layer, GL_BLEND, saved.blend);
    SetCapability(layer, GL_DEPTH_TEST, saved.depthTest);
    SetCapability(layer, GL_SCISSOR_TEST, saved.scissorTest);
    AttributeState& current = layer.current;
    // The texture capabilities apply to the active unit, so the loop makes each unit active in
    // turn and then puts back the one that was. The saved active unit is not restored here: it
    // belongs to GL_TEXTURE_BIT.
    const int active = current.activeUnit;
    for (int unit = 0; unit < textureUnitCount; ++unit) {
        current.activeUnit = unit;
        SetCapability(layer, GL_TEXTURE_2D, saved.texture2d[unit]);
        SetCapability(layer, GL_TEXTURE_GEN_S, saved.texGenS[unit]);
        SetCapability(layer, GL_TEXTURE_GEN_T, saved.texGenT[unit]);
    }
    current.activeUnit = active;
}

void RestoreTextures(LayerState& layer, const AttributeState& saved)
{
    for (int unit = 0; unit < textureUnitCount; ++unit) {
        BindUnitTexture(layer, unit, saved.boundTexture[unit]);
        SetTextureEnvMode(layer, unit, saved.textureEnvMode[unit]);
    }
    // The calls above name their unit, so the active unit needs setting only once, at the end.
    SetActiveUnit(layer, saved.activeUnit);
}

// saved holds the complete state, and mask alone decides which parts of it come back. Groups
// overlap as in GL: with GL_ENABLE_BIT and GL_DEPTH_BUFFER_BIT both set, the depth test is
// restored twice, to the same value, so the order of the groups does not matter for it.
void Restore(LayerState& layer, GLbitfield mask, const AttributeState& saved)
{
    AttributeState& current = layer.current;
    if (mask & GL_CURRENT_BIT) {
        std::copy(saved.colour, saved.colour + 4, current.colour);
        std::copy(saved.texCoord, saved.texCoord + 2, current.texCoord);
    }
    if (mask & GL_ENABLE_BIT)
        RestoreEnables(layer, saved);
    if (mask & GL_COLOR_BUFFER_BIT) {
        SetCapability(layer, GL_BLEND, saved.blend);
        SetBlendFunc(layer, saved.blendSource, saved.blendDestination);
        SetClearColour(layer, saved.clearColour);
    }
    if (mask & GL_DEPTH_BUFFER_BIT) {
        SetCapability(layer, GL_DEPTH_TEST, saved.depthTest);
        SetDepthMask(layer, saved.depthMask);
    }
    if (mask & GL_POINT_BIT)
        SetPointSize(layer, saved.pointSize);
    if (mask & GL_LIGHTING_BIT) {
        // glShadeModel accepts only GL_SMOOTH, so this value is merely kept and can be copied
        // straight back.
        current.shadeModel = saved.shadeModel;
        SetCapability(layer, GL_LIGHTING, saved.lighting);
    }
    if (mask & GL_HINT_BIT)
        current.perspectiveHint = saved.perspectiveHint;
    if (mask & GL_TEXTURE_BIT)
        RestoreTextures(layer, saved);
    if (mask & GL_TRANSFORM_BIT)
        current.matrixMode = saved.matrixMode;
    if (mask & GL_VIEWPORT_BIT) {
        // GL counts the depth range as part of the viewport group, so one bit restores both.
        SetViewport(layer, saved.viewport);
        SetDepthRange(layer, saved.depthRange[0], saved.depthRange[1]);
    }
    if (mask & GL_SCISSOR_BIT) {
        SetCapability(layer, GL_SCISSOR_TEST, saved.scissorTest);
        SetScissorBox(layer, saved.scissorBox);
    }
}

}  // namespace
}  // namespace fixedgl

using namespace fixedgl;

void glPushAttrib(GLbitfield mask)
{
    LayerState& layer = Layer();
    if (!layer.started)
        return;
    // Each entry copies the whole current state, however few groups the mask names. A push onto 16
    // entries is refused and saves nothing, so the pop meant for it takes the entry of an earlier
    // push.
    if (layer.attributeStack.size() < attributeStackDepth)
        layer.attributeStack.push_back({mask, layer.current});
    else
        Refuse(layer, GL_STACK_OVERFLOW, "glPushAttrib", "the stack is full");
}

void glPopAttrib()
{
    LayerState& layer = Layer();
    if (!layer.started)
        return;
    if (layer.attributeStack.empty()) {
        // An unmatched pop records the error and leaves the current state as it was.
        Refuse(layer, GL_STACK_UNDERFLOW, "glPopAttrib", "the stack is empty");
        return;
    }
    // Copied out, because pop_back destroys the entry that back refers to.
    const SavedAttributes saved = layer.attributeStack.back();
    layer.attributeStack.pop_back();
    Restore(layer, saved.mask, saved.state);
}
