// The vertex calls as they are executed, shared by immediate mode and the display lists, and the
// recording of them into the list being compiled.
#pragma once

#include "fixedgl/layer_state.h"

namespace fixedgl {

void RecordCall(LayerState& layer, const ListCall& call);

// What the vertex calls do when they are executed rather than recorded.
void BeginPrimitive(LayerState& layer, GLenum mode);
void EndPrimitive(LayerState& layer);
void SetTexCoord(LayerState& layer, float s, float t);
void SetColour(LayerState& layer, float red, float green, float blue, float alpha);
void SendVertex(LayerState& layer, float x, float y, float z);

// projection x model-view, made again only after either changed.
const Matrix& CombinedMatrix(LayerState& layer);

// A colour as the shaders take it: clamped to 0..1 and rounded to bytes, as GL converts it.
void ColourBytes(const float colour[4], unsigned char bytes[4]);

}  // namespace fixedgl
