// The layer's GLSL ES 3.00 programs, for immediate mode and for a display list's replays: each
// for untextured vertices and for GL_MODULATE.
#pragma once

#include <string>

#include "fixedgl/layer_state.h"

namespace fixedgl {

// The attribute locations the vertex layouts use: immediate mode's clip positions or a display
// list's own, the texture coordinate, and immediate mode's colour.
inline constexpr EsUint positionAttribute = 0;
inline constexpr EsUint texCoordAttribute = 1;
inline constexpr EsUint colourAttribute = 2;

// The replays' textures, on units of their own: the show's GL 1.x draws with units 0 and 1 only.
// A row of each holds this many replays (4 matrix texels, 1 colour texel each).
inline constexpr int replayMatrixUnit = 2;
inline constexpr int replayColourUnit = 3;
inline constexpr int replaysPerRow = 256;

// Builds the four programs; false with the compiler's or linker's words in error.
bool BuildPrograms(LayerState& layer, std::string& error);

}  // namespace fixedgl
