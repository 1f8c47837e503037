// Calls the layer refuses or does not offer: each records its GL error as GL would, and the first
// of each kind is logged once, so that nothing the show asks for is dropped in silence.
#pragma once

#include "fixedgl/layer_state.h"

namespace fixedgl {

// Records error (GL_INVALID_ENUM, GL_INVALID_OPERATION, ...) unless one is already waiting for
// glGetError, and logs "fixedgl: call: reason (error)" the first time call is refused for reason.
void Refuse(LayerState& layer, GLenum error, const char* call, const char* reason);

}  // namespace fixedgl
