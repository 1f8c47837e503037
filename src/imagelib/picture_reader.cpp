// ilLoadImage: reads a BMP or TGA file into the bound image, keeping DevIL's row order and errors.
#include <stb/stb_image.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "imagelib/image_store.h"
#include "imagelib/picture_format.h"
#include "imagelib/picture_layout.h"
#include "platform/regular_file.h"

namespace imagelib {
namespace {

struct FileBytes {
    bool opened = false;
    std::string bytes;
};

// Only a regular file is read: a FIFO or a device would hold the read, and a directory counts as
// a file that cannot be opened.
FileBytes ReadFile(const char* path)
{
    FileBytes file;
    FILE* stream = OpenRegularFile(path);
    file.opened = stream != nullptr;
    if (!stream)
        return file;
    char chunk[65536];
    for (size_t count; (count = std::fread(chunk, 1, sizeof(chunk), stream)) > 0;)
        file.bytes.append(chunk, count);
    std::fclose(stream);
    return file;
}

uint32_t LittleEndian(const std::string& bytes, size_t at, int count)
{
    uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i)
        value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    return value;
}

bool LooksLikeBmp(const std::string& bytes)
{
    return bytes.size() >= 2 && bytes[0] == 'B' && bytes[1] == 'M';
}

bool IsCoreBmp(const std::string& bytes)
{
    return LittleEndian(bytes, bmpInfoSizeAt, 4) == bmpCoreHeaderSize;
}

uint32_t BmpBitsPerPixel(const std::string& bytes)
{
    return LittleEndian(bytes, IsCoreBmp(bytes) ? bmpCoreBitsAt : bmpBitsAt, 2);
}

// The 12-byte core header has no compression field: its pixels are plain.
uint32_t BmpCompression(const std::string& bytes)
{
    return IsCoreBmp(bytes) ? bmpRgb : LittleEndian(bytes, bmpCompressionAt, 4);
}

// A bitmap is stored top row first when its information header gives a negative height; the
// 12-byte core header has no sign.
ILenum BmpOrigin(const std::string& bytes)
{
    if (IsCoreBmp(bytes))
        return IL_ORIGIN_LOWER_LEFT;
    const int32_t height = static_cast<int32_t>(LittleEndian(bytes, bmpHeightAt, 4));
    return height < 0 ? IL_ORIGIN_UPPER_LEFT : IL_ORIGIN_LOWER_LEFT;
}

// DevIL refuses an uncompressed bitmap whose rows run past the end of its file; stb_image would
// read the missing bytes as black.
bool BmpPixelsCutShort(const std::string& bytes, int width, int height)
{
    const uint32_t bits = BmpBitsPerPixel(bytes);
    const uint32_t compression = BmpCompression(bytes);
    if (compression != bmpRgb && compression != bmpBitFields)
        return false;
    const uint64_t stride = (uint64_t(width) * bits + 31) / 32 * 4;
    return LittleEndian(bytes, bmpPixelDataOffsetAt, 4) + stride * uint64_t(height) > bytes.size();
}

ILenum TgaOrigin(const std::string& bytes)
{
    const auto descriptor = static_cast<uint8_t>(bytes[tgaDescriptorAt]);
    return descriptor & tgaTopRowFirst ? IL_ORIGIN_UPPER_LEFT : IL_ORIGIN_LOWER_LEFT;
}

// Where DevIL and stb_image read the same file differently, DevIL's reading is kept: the fourth
// byte of a plain 32-bit bitmap is not alpha, and 5-bit colour channels of 16-bit bitmaps and
// true-colour targas are widened by a shift alone, without repeating their top bits below.
void ReadAsDevIlDoes(const std::string& bytes, bool bmp, std::vector<uint8_t>& pixels)
{
    constexpr uint8_t tgaTrueColour = 2, tgaTrueColourRunLength = 10;
    constexpr uint8_t fiveBitsWidened = 0xf8;
    const uint32_t bits = bmp ? BmpBitsPerPixel(bytes) : static_cast<uint8_t>(bytes[tgaBitsAt]);
    const auto tgaType = static_cast<uint8_t>(bytes[tgaImageTypeAt]);
    const bool plainBmp = bmp && BmpCompression(bytes) == bmpRgb;
    const bool trueColourTga = !bmp &&
                               (tgaType == tgaTrueColour || tgaType == tgaTrueColourRunLength);
    const bool opaque = plainBmp && bits == 32;
    const bool fiveBitChannels = (plainBmp && bits == 16) ||
                                 (trueColourTga && (bits == 15 || bits == 16));
    for (size_t at = 0; at < pixels.size(); at += bytesPerPixel) {
        if (opaque)
            pixels[at + 3] = 255;
        if (fiveBitChannels) {
            for (size_t channel = 0; channel < 3; ++channel)
                pixels[at + channel] &= fiveBitsWidened;
        }
    }
}

// A decode failure in DevIL's words: a picture too large to hold, or a broken header.
ILenum DecodeError()
{
    const char* reason = stbi_failure_reason();
    if (reason && (std::strcmp(reason, "too large") == 0 || std::strcmp(reason, "outofmem") == 0))
        return IL_OUT_OF_MEMORY;
    return IL_INVALID_FILE_HEADER;
}

ILboolean Fail(ILenum error)
{
    PushError(error);
    return IL_FALSE;
}

}  // namespace

ILboolean ilLoadImage(const char* path)
{
    Image* image = BoundImage();
    if (!image)
        return Fail(IL_ILLEGAL_OPERATION);
    if (!path || !*path)
        return Fail(IL_INVALID_PARAM);

    PictureFormat format = PictureFormatOf(path);
    const FileBytes file = ReadFile(path);
    if (format == PictureFormat::other) {
        // DevIL guesses the format of an unknown extension from the content and, finding none
        // it knows (an unopened file has none), blames the extension.
        const auto* bytes = reinterpret_cast<const stbi_uc*>(file.bytes.data());
        const int size = static_cast<int>(file.bytes.size());
        int width = 0, height = 0, channels = 0;
        if (!file.opened || !stbi_info_from_memory(bytes, size, &width, &height, &channels))
            return Fail(IL_INVALID_EXTENSION);
        format = LooksLikeBmp(file.bytes) ? PictureFormat::bmp : PictureFormat::tga;
    }
    if (!file.opened)
        return Fail(IL_COULD_NOT_OPEN_FILE);
    const bool bmp = format == PictureFormat::bmp;
    if (bmp ? !LooksLikeBmp(file.bytes)
            : LooksLikeBmp(file.bytes) || file.bytes.size() < tgaHeaderSize)
        return Fail(IL_INVALID_FILE_HEADER);

    int width = 0, height = 0, channels = 0;
    stbi_set_flip_vertically_on_load(0);
    stbi_uc* pixels = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(file.bytes.data()),
                                            static_cast<int>(file.bytes.size()), &width, &height,
                                            &channels, bytesPerPixel);
    if (!pixels)
        return Fail(DecodeError());
    if (bmp && BmpPixelsCutShort(file.bytes, width, height)) {
        stbi_image_free(pixels);
        return Fail(IL_FILE_READ_ERROR);
    }

    image->width = static_cast<ILuint>(width);
    image->height = static_cast<ILuint>(height);
    image->origin = bmp ? BmpOrigin(file.bytes) : TgaOrigin(file.bytes);
    image->pixels.assign(pixels, pixels + size_t{image->width} * image->height * bytesPerPixel);
    stbi_image_free(pixels);
    ReadAsDevIlDoes(file.bytes, bmp, image->pixels);
    // stb_image hands the top row first; a lower-left image keeps the bottom row first.
    if (image->origin == IL_ORIGIN_LOWER_LEFT)
        iluFlipImage();
    return IL_TRUE;
}

}  // namespace imagelib
