// Sharp captions: the generator's caption at the capture's scale, keyed and uploaded as the show
// uploads the shipped pictures, swapped into the caption's slot while it is on screen.
#include "programs/capture/sharp_captions.h"

#include <GL/glew.h>
#include <GL/glu.h>

#include <malloc.h>
#include <vector>

#include "imagelib/mipmap_parameters.h"
#include "intro/caption_math.h"
#include "intro/frame_math.h"
#include "facts/show_facts.h"
#include "generators/pictures/caption_pictures.h"

namespace {

constexpr int rgbaBytes = 4;
constexpr unsigned char opaque = 255;

// The picture and its mask as the show makes them from a caption file: the key colour black in
// the picture, white in the mask, every other pixel kept in the picture and black in the mask.
// Rows go bottom first, as the show's textures hold them: texture row 0 is the caption's foot.
struct KeyedPixels {
    std::vector<unsigned char> picture;
    std::vector<unsigned char> mask;
};

KeyedPixels KeyCaption(const RgbCanvas& canvas)
{
    const int side = canvas.Width();
    KeyedPixels keyed;
    keyed.picture.reserve(size_t(side) * side * rgbaBytes);
    keyed.mask.reserve(keyed.picture.capacity());
    for (int row = side - 1; row >= 0; --row) {
        for (int column = 0; column < side; ++column) {
            const Rgb pixel = canvas.At(column, row);
            const bool isKey = pixel.r == keyRed && pixel.g == keyGreen && pixel.b == keyBlue;
            const Rgb shown = isKey ? Rgb{} : pixel;
            const unsigned char maskValue = isKey ? 255 : 0;
            keyed.picture.insert(keyed.picture.end(), {shown.r, shown.g, shown.b, opaque});
            keyed.mask.insert(keyed.mask.end(), {maskValue, maskValue, maskValue, opaque});
        }
    }
    return keyed;
}

// The image library's mipmapped upload: repeat, linear filtering, mipmaps built by GLU. The
// texture bound before stays bound, as the frame's layers may rely on it.
unsigned UploadMipmapped(const std::vector<unsigned char>& rgba, int side)
{
    GLint bound = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    GLuint texture = 0;
    glGenTextures(1, &texture);
    glBindTexture(GL_TEXTURE_2D, texture);
    imagelib::SetMipmappedTextureParameters();
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    gluBuild2DMipmaps(GL_TEXTURE_2D, GL_RGBA8, side, side, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    glBindTexture(GL_TEXTURE_2D, GLuint(bound));
    return texture;
}

}  // namespace

SharpCaptions::SharpCaptions(int scale, CaptionSlot (&captionSlots)[captionSlotCount])
    : scale(scale), captionSlots(captionSlots)
{
}

SharpCaptions::~SharpCaptions() = default;

bool SharpCaptions::Open(std::string& error)
{
    font = std::make_unique<FontFace>(boldFontPath);
    if (!font->IsOpen()) {
        error = std::string("cannot open the captions' font ") + boldFontPath +
                " (Debian's fonts-dejavu-core) to draw them sharp at this size";
        return false;
    }
    return true;
}

void SharpCaptions::ShowFor(float t)
{
    if (t >= finaleStartTime)
        return;
    const int slot = CaptionIndex(t);
    if (slot == shownSlot)
        return;
    Release();
    Textures sharp;
    if (!MakeTextures(slot, sharp))
        return;
    CaptionSlot& caption = captionSlots[slot];
    shipped = Textures{caption.texture.texId, caption.mask->texId};
    caption.texture.texId = sharp.picture;
    caption.mask->texId = sharp.mask;
    shownSlot = slot;
    // The drawing's maps and pictures, tens of megabytes each, go back to the system rather than
    // stay in the heap, which would otherwise grow caption by caption.
    malloc_trim(0);
}

bool SharpCaptions::MakeTextures(int slot, Textures& textures)
{
    const RgbCanvas canvas = MakeCaptionPicture(*font, size_t(slot), scale);
    if (canvas.Width() == 0)
        return false;
    const KeyedPixels keyed = KeyCaption(canvas);
    textures.picture = UploadMipmapped(keyed.picture, canvas.Width());
    textures.mask = UploadMipmapped(keyed.mask, canvas.Width());
    return true;
}

void SharpCaptions::Release()
{
    if (shownSlot < 0)
        return;
    CaptionSlot& caption = captionSlots[shownSlot];
    const GLuint sharp[] = {caption.texture.texId, caption.mask->texId};
    glDeleteTextures(2, sharp);
    caption.texture.texId = shipped.picture;
    caption.mask->texId = shipped.mask;
    shownSlot = -1;
}
