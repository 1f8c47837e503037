// The ILUT calls: GL set-up and queries at start-up and the mipmapped upload, making the same GL
// calls in the same order with the same values as DevIL's ILUT does.
#include <GL/glew.h>
#include <GL/glu.h>

#include "imagelib/image_store.h"
#include "imagelib/mipmap_parameters.h"
#include "platform/gl_proc_address.h"

namespace imagelib {
namespace {

// ILUT's texturing and pixel-store defaults.
void SetGlDefaults()
{
    glEnable(GL_TEXTURE_2D);
    glTexEnvi(GL_TEXTURE_ENV, GL_TEXTURE_ENV_MODE, GL_MODULATE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
    glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glPixelStorei(GL_UNPACK_SWAP_BYTES, 0);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
}

// ILUT's questions to the driver: extensions and entry points for compressed and 3D textures,
// then the size limits. Without a context the extension list is empty, and ILUT then looks up
// no entry points and skips the 3D limit. Nothing here uses the answers beyond that: each of the
// seven extension queries stands where ILUT makes one, so that a GL trace of the show matches
// one taken over DevIL call for call. Removing them changes no picture but breaks that match.
void QueryGl()
{
    glGetString(GL_EXTENSIONS);
    const bool answered = glGetString(GL_EXTENSIONS) != nullptr;
    if (answered)
        GlProcAddress("glCompressedTexImage2DARB");
    glGetString(GL_EXTENSIONS);
    if (answered) {
        GlProcAddress("glTexImage3D");
        glGetString(GL_EXTENSIONS);
        glGetString(GL_EXTENSIONS);
        glGetString(GL_EXTENSIONS);
        GlProcAddress("glCompressedTexImage3DARB");
    }
    GLint limit = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &limit);
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &limit);
    if (answered)
        glGetIntegerv(GL_MAX_3D_TEXTURE_SIZE, &limit);
    glGetString(GL_EXTENSIONS);
    glGetString(GL_EXTENSIONS);
}

}  // namespace

ILboolean ilutInit()
{
    return ilutRenderer(ILUT_OPENGL);
}

ILboolean ilutRenderer(ILenum renderer)
{
    if (renderer != ILUT_OPENGL) {
        PushError(IL_INVALID_ENUM);
        return IL_FALSE;
    }
    SetGlDefaults();
    QueryGl();
    return IL_TRUE;
}

void SetMipmappedTextureParameters()
{
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_REPEAT);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_LINEAR);
}

ILboolean ilutEnable(ILenum mode)
{
    if (mode != ILUT_OPENGL_CONV) {
        PushError(IL_INVALID_ENUM);
        return IL_FALSE;
    }
    return IL_TRUE;
}

unsigned int ilutGLBindMipmaps()
{
    Image* image = BoundImage();
    if (!image) {
        PushError(IL_ILLEGAL_OPERATION);
        return 0;
    }
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    SetMipmappedTextureParameters();

    // GL takes the first row given as the bottom one. An image stored top row first is turned
    // over for good, as DevIL turns it, and counts as stored bottom row first from then on.
    if (image->origin == IL_ORIGIN_UPPER_LEFT) {
        iluFlipImage();
        image->origin = IL_ORIGIN_LOWER_LEFT;
    }
    gluBuild2DMipmaps(GL_TEXTURE_2D, GL_RGBA8, static_cast<GLsizei>(image->width),
                      static_cast<GLsizei>(image->height), GL_RGBA, GL_UNSIGNED_BYTE,
                      image->pixels.data());
    return texture;
}

}  // namespace imagelib
