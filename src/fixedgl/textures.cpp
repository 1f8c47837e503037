// Textures: names, binding per unit, parameters and images go to ES as they come; the texture
// environment is kept for the shaders, and GLU's mipmapped upload is built here.
#include <GL/glew.h>
#include <GL/glu.h>

#include <vector>

#include "fixedgl/errors.h"
#include "fixedgl/mipmap_math.h"
#include "fixedgl/state_changes.h"

namespace fixedgl {
namespace {

bool IsUnit(GLenum unit)
{
    return unit >= GL_TEXTURE0_ARB && unit < GL_TEXTURE0_ARB + textureUnitCount;
}

}  // namespace
}  // namespace fixedgl

using namespace fixedgl;

void glActiveTextureARB(GLenum unit)
{
    LayerState& layer = Layer();
    if (!layer.started)
        return;
    if (IsUnit(unit))
        SetActiveUnit(layer, static_cast<int>(unit - GL_TEXTURE0_ARB));
    else
        Refuse(layer, GL_INVALID_ENUM, "glActiveTextureARB", "only units 0 and 1 are offered");
}

void glGenTextures(GLsizei count, GLuint* names)
{
    LayerState& layer = Layer();
    if (layer.started)
        layer.es.GenTextures(count, names);
}

void glBindTexture(GLenum target, GLuint texture)
{
    LayerState& layer = Layer();
    if (!layer.started)
        return;
    if (target == GL_TEXTURE_2D)
        BindUnitTexture(layer, layer.current.activeUnit, texture);
    else
        Refuse(layer, GL_INVALID_ENUM, "glBindTexture", "only GL_TEXTURE_2D is offered");
}

// GL 1.x has a default texture, 0, whose parameters ILUT sets at start-up; WebGL has none and
// calls that an error. The layer never draws with texture 0 (it takes no image, below), so its
// parameters change nothing and stay here.
void glTexParameteri(GLenum target, GLenum name, GLint value)
{
    LayerState& layer = Layer();
    if (!layer.started)
        return;
    if (target != GL_TEXTURE_2D) {
        Refuse(layer, GL_INVALID_ENUM, "glTexParameteri", "only GL_TEXTURE_2D is offered");
        return;
    }
    if (layer.current.boundTexture[layer.current.activeUnit] == 0)
        return;
    FlushBatch(layer);
    layer.es.TexParameteri(target, name, value);
}

// Only GL_MODULATE is drawn: the colour times the texture.
void glTexEnvi(GLenum target, GLenum name, GLint value)
{
    LayerState& layer = Layer();
    if (!layer.started)
        return;
    if (target == GL_TEXTURE_ENV && name == GL_TEXTURE_ENV_MODE &&
        static_cast<GLenum>(value) == GL_MODULATE)
        SetTextureEnvMode(layer, layer.current.activeUnit, GL_MODULATE);
    else
        Refuse(layer, GL_INVALID_ENUM, "glTexEnvi",
               "only GL_TEXTURE_ENV_MODE GL_MODULATE is offered");
}

void glTexImage2D(GLenum target, GLint level, GLint internalFormat, GLsizei width, GLsizei height,
                  GLint border, GLenum format, GLenum type, const GLvoid* pixels)
{
    LayerState& layer = Layer();
    if (!layer.started)
        return;
    if (target != GL_TEXTURE_2D) {
        Refuse(layer, GL_INVALID_ENUM, "glTexImage2D", "only GL_TEXTURE_2D is offered");
        return;
    }
    if (layer.current.boundTexture[layer.current.activeUnit] == 0) {
        Refuse(layer, GL_INVALID_OPERATION, "glTexImage2D",
               "the default texture (0) is not offered: bind a texture of glGenTextures");
        return;
    }
    FlushBatch(layer);
    layer.es.TexImage2D(target, level, internalFormat, width, height, border, format, type, pixels);
}

// ES has no byte swapping; GL's default, none, is all it takes.
void glPixelStorei(GLenum name, GLint value)
{
    LayerState& layer = Layer();
    if (!layer.started)
        return;
    if (name != GL_UNPACK_SWAP_BYTES) {
        layer.pixelStore[name] = value;
        layer.es.PixelStorei(name, value);
    } else if (value)
        Refuse(layer, GL_INVALID_ENUM, "glPixelStorei", "GL_UNPACK_SWAP_BYTES is not offered");
}

GLint gluBuild2DMipmaps(GLenum target, GLint internalFormat, GLsizei width, GLsizei height,
                        GLenum format, GLenum type, const void* pixels)
{
    if (target != GL_TEXTURE_2D || format != GL_RGBA || type != GL_UNSIGNED_BYTE)
        return GLU_INVALID_ENUM;
    if (!IsPowerOfTwo(width) || !IsPowerOfTwo(height))
        return GLU_INVALID_VALUE;
    const auto* bytes = static_cast<const unsigned char*>(pixels);
    std::vector<unsigned char> level(bytes, bytes + std::size_t(width) * height * rgbaBytes);
    for (GLint index = 0;; ++index) {
        glTexImage2D(GL_TEXTURE_2D, index, internalFormat, width, height, 0, GL_RGBA,
                     GL_UNSIGNED_BYTE, level.data());
        if (width == 1 && height == 1)
            return 0;
        level = HalveRgbaImage(level, width, height);
        width = HalvedSide(width);
        height = HalvedSide(height);
    }
}
