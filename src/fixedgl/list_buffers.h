// A display list's geometry in GPU buffers, made once when the list is compiled.
#pragma once

#include "fixedgl/layer_state.h"

namespace fixedgl {

// Puts the list's quads in a vertex and an index buffer with a vertex array that reads the
// replays' instances beside them, where the list can be drawn so (see display_lists.cpp).
void MakeListBuffers(LayerState& layer, DisplayList& list);
void ReleaseListBuffers(LayerState& layer, DisplayList& list);

}  // namespace fixedgl
