// The layer's GLSL ES 3.00 programs: one for untextured vertices, one for GL_MODULATE.
#pragma once

#include <string>

#include "fixedgl/layer_state.h"

namespace fixedgl {

// The attribute locations the vertex layout uses.
inline constexpr EsUint clipAttribute = 0;
inline constexpr EsUint texCoordAttribute = 1;
inline constexpr EsUint colourAttribute = 2;

// Builds both programs; false with the compiler's or linker's words in error.
bool BuildPrograms(LayerState& layer, std::string& error);

}  // namespace fixedgl
