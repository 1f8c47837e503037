// Reads level 0 of a texture back from GL.
#include "tests/gfx/texture_readback.h"

#include <GL/glew.h>

// Binds the texture, sizes a buffer from the level 0 dimensions GL reports, and copies the texels
// out as four bytes per pixel.
TextureImage ReadTexture(unsigned int texId)
{
    TextureImage image;
    glBindTexture(GL_TEXTURE_2D, texId);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &image.width);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &image.height);
    std::vector<unsigned char> bytes(static_cast<size_t>(image.width) * image.height * 4);
    // An alignment of 8 would pad odd widths beyond the buffer's size.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, bytes.data());
    image.pixels = PixelsOf(bytes.data(), bytes.size() / 4);
    return image;
}
