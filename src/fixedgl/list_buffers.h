// A display list's geometry on the GPU: read from its calls once when it is compiled, and copied
// into buffers as many times over as a draw of its replays needs.
#pragma once

#include "fixedgl/layer_state.h"

namespace fixedgl {

// Keeps the list's quads for the GPU where the list can be drawn so (see display_lists.cpp).
void ReadListGeometry(DisplayList& list);
// Makes the list's buffers hold at least copies copies of its geometry, one after the other, and
// binds its vertex array.
void BindListCopies(LayerState& layer, DisplayList& list, std::size_t copies);
void ReleaseListBuffers(LayerState& layer, DisplayList& list);

}  // namespace fixedgl
