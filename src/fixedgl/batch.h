// The batch: what was sent since the last draw, and its draw.
#pragma once

#include "fixedgl/layer_state.h"

namespace fixedgl {

// Makes the batch one of kind (and, for replays, of list), drawing the batch there was first
// when it is of another.
void StartBatch(LayerState& layer, Batch::Kind kind, GLuint list = 0);

}  // namespace fixedgl
