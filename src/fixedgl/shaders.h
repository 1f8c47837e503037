// The layer's GLSL ES 3.00 programs: one for untextured vertices, one for GL_MODULATE.
#pragma once

#include <string>

#include "fixedgl/layer_state.h"

namespace fixedgl {

// The attribute locations the vertex layouts use: immediate mode's clip positions or a display
// list's own, then for a list's replays the matrix's four columns, one a location.
inline constexpr EsUint positionAttribute = 0;
inline constexpr EsUint texCoordAttribute = 1;
inline constexpr EsUint colourAttribute = 2;
inline constexpr EsUint matrixColumnAttribute = 3;
inline constexpr EsUint matrixColumns = 4;

// Builds both programs; false with the compiler's or linker's words in error.
bool BuildPrograms(LayerState& layer, std::string& error);

}  // namespace fixedgl
