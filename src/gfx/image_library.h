// The image library the pictures go through: our own layer in imagelib/ (ZIZIDI_OWN_IMAGE_LAYER),
// which answers the same calls as DevIL's IL, ILU and ILUT, or DevIL itself.
#pragma once

#include <GL/glew.h>

#include "gfx/texture.h"

#ifdef ZIZIDI_OWN_IMAGE_LAYER
#include "imagelib/il.h"
using namespace imagelib;
#else
#define ILUT_USE_OPENGL
#include <IL/ilut.h>
#endif

// The bound image's size as the library reports it.
inline PictureSize BoundPictureSize()
{
    ILinfo info{};
    iluGetImageInfo(&info);
    return {info.Width, info.Height};
}
