// How the image layer's mipmapped textures are sampled, for other uploads that must match them.
#pragma once

namespace imagelib {

// Sets the bound 2D texture to repeat and to filter linearly, between mipmap levels too.
void SetMipmappedTextureParameters();

}  // namespace imagelib
