// Building a caption's colour-key mask: the key colour becomes white in the mask and black in the picture.
#include "gfx/color_key_mask.h"

#include "gfx/image_library.h"
#include "gfx/texture.h"

namespace {

constexpr int bytesPerPixel = 4;

// The key is compared as integers, so a component outside 0-255 matches no pixel.
bool IsKeyed(const unsigned char* pixel, int r, int g, int b)
{
    return pixel[0] == r && pixel[1] == g && pixel[2] == b;
}

void SetColour(unsigned char* pixel, unsigned char value)
{
    pixel[0] = value;
    pixel[1] = value;
    pixel[2] = value;
}

unsigned char* PixelAt(unsigned char* pixels, unsigned width, unsigned x, unsigned y)
{
    return pixels + bytesPerPixel * (static_cast<size_t>(y) * width + x);
}

}  // namespace

void CutColorKeyMask(unsigned char* pixels, unsigned width, unsigned height, int r, int g, int b)
{
    for (unsigned x = 0; x < width; ++x) {
        for (unsigned y = 0; y < height; ++y) {
            unsigned char* pixel = PixelAt(pixels, width, x, y);
            SetColour(pixel, IsKeyed(pixel, r, g, b) ? 255 : 0);
        }
    }
}

void BlackenColorKey(unsigned char* pixels, unsigned width, unsigned height, int r, int g, int b)
{
    for (unsigned x = 0; x < width; ++x) {
        for (unsigned y = 0; y < height; ++y) {
            unsigned char* pixel = PixelAt(pixels, width, x, y);
            if (IsKeyed(pixel, r, g, b))
                SetColour(pixel, 0);
        }
    }
}

ESDevILTexture* ESDevILTexture::MakeColorKeyMask(int r, int g, int b)
{
    mask = new ESDevILTexture;
    mask->Load(path);
    ilBindImage(mask->imageId);
    mask->data = ilGetData();
    ilBindImage(mask->imageId);
    mask->info = BoundPictureSize();
    CutColorKeyMask(mask->data, mask->info.Width, mask->info.Height, r, g, b);

    ilBindImage(imageId);
    info = BoundPictureSize();
    ilBindImage(imageId);
    data = ilGetData();
    BlackenColorKey(data, info.Width, info.Height, r, g, b);

    // Both images are handed their own bytes back before the new uploads.
    ilBindImage(imageId);
    ilSetData(ilGetData());
    texId = ilutGLBindMipmaps();

    ilBindImage(mask->imageId);
    ilSetData(ilGetData());
    mask->texId = ilutGLBindMipmaps();
    return mask;
}
