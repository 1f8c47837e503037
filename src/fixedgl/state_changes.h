// Changing the state the batch is drawn with: each change first draws the batch made under the
// old state, then keeps the new value and hands it to ES where ES has it.
#pragma once

#include "fixedgl/layer_state.h"

namespace fixedgl {

// False for a capability the layer does not know.
bool SetCapability(LayerState& layer, GLenum capability, bool on);
void SetBlendFunc(LayerState& layer, GLenum source, GLenum destination);
void SetDepthMask(LayerState& layer, bool on);
void SetPointSize(LayerState& layer, float size);
void SetTextureEnvMode(LayerState& layer, int unit, GLenum mode);
void SetClearColour(LayerState& layer, const float colour[4]);
void SetViewport(LayerState& layer, const int box[4]);
void SetScissorBox(LayerState& layer, const int box[4]);
void SetDepthRange(LayerState& layer, double nearValue, double farValue);
void SetActiveUnit(LayerState& layer, int unit);
void BindUnitTexture(LayerState& layer, int unit, GLuint texture);
// Hands a new context every piece of the state kept that ES holds too.
void HandStateToEs(LayerState& layer);

}  // namespace fixedgl
