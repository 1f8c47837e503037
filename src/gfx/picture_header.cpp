// Refusing BMP and TGA files whose headers would lead DevIL 1.7.8 to read or write out of bounds.
#include "gfx/picture_header.h"

#include <cstdint>
#include <cstdio>
#include <initializer_list>
#include <memory>

#include "imagelib/picture_format.h"
#include "imagelib/picture_layout.h"
#include "platform/regular_file.h"

namespace {

constexpr char badBitmapHeader[] = "bad bitmap header";
constexpr char compressedBitmap[] = "compressed bitmap not supported";
constexpr char badTargaHeader[] = "bad targa header";
constexpr char pictureTooLarge[] = "picture too large";
constexpr char unsupportedPaletteSize[] = "unsupported palette size";
constexpr char palettePastEnd[] = "palette past end of file";
constexpr char pixelDataPastEnd[] = "pixel data past end of file";

// A colour-mapped picture indexes its map with whole bytes; DevIL does not check the index.
constexpr int64_t tgaIndexedColours = 256;

// The most bytes any check below reads from the start of a file.
constexpr size_t headerBytes = bmpFileHeaderSize + bmpLargestInfoHeaderSize;

struct Header {
    unsigned char bytes[headerBytes] = {};
    size_t count = 0;
    uint64_t fileSize = 0;

    uint32_t U8(size_t at) const { return bytes[at]; }
    uint32_t U16(size_t at) const { return U8(at) | U8(at + 1) << 8; }
    uint32_t U32(size_t at) const { return U16(at) | U16(at + 2) << 16; }
    int64_t S32(size_t at) const { return static_cast<int32_t>(U32(at)); }
};

// Opened as the data files are, so that in a browser the check waits for the file's download
// like the decoder after it, instead of finding nothing there yet.
bool ReadHeader(const char* path, Header& header)
{
    const std::unique_ptr<FILE, decltype(&std::fclose)> file(OpenRegularFile(path), &std::fclose);
    if (!file)
        return false;
    header.count = std::fread(header.bytes, 1, sizeof(header.bytes), file.get());
    const long size = std::fseek(file.get(), 0, SEEK_END) == 0 ? std::ftell(file.get()) : 0;
    header.fileSize = size > 0 ? static_cast<uint64_t>(size) : 0;
    return true;
}

bool IsSupportedBmpInfoHeaderSize(uint32_t size)
{
    for (uint32_t supported : {bmpCoreHeaderSize, bmpInfoHeaderSize, 52u, 56u, 108u, 124u}) {
        if (size == supported)
            return true;
    }
    return false;
}

bool IsSupportedBmpDepth(uint32_t bitsPerPixel, bool core)
{
    for (uint32_t supported : {1u, 4u, 8u, 16u, 24u, 32u}) {
        if (bitsPerPixel == supported)
            return !core || (bitsPerPixel != 16 && bitsPerPixel != 32);
    }
    return false;
}

struct BmpFields {
    int64_t width;
    int64_t height;  // negative: rows stored top first
    uint32_t planes;
    uint32_t bitsPerPixel;
    uint32_t compression;
    uint32_t coloursUsed;
};

// The 12-byte core header holds unsigned 16-bit sizes and no compression or colour count.
BmpFields CoreHeaderFields(const Header& h)
{
    return {h.U16(bmpCoreWidthAt),
            h.U16(bmpCoreHeightAt),
            h.U16(bmpCorePlanesAt),
            h.U16(bmpCoreBitsAt),
            bmpRgb,
            0};
}

// The 40-byte header and its longer successors begin alike, with signed 32-bit sizes.
BmpFields InfoHeaderFields(const Header& h)
{
    return {h.S32(bmpWidthAt), h.S32(bmpHeightAt),      h.U16(bmpPlanesAt),
            h.U16(bmpBitsAt),  h.U32(bmpCompressionAt), h.U32(bmpColoursUsedAt)};
}

// Rows are padded to whole 32-bit words.
uint64_t BmpRowStride(int64_t width, uint32_t bitsPerPixel)
{
    return (static_cast<uint64_t>(width) * bitsPerPixel + 31) / 32 * 4;
}

const char* BmpProblem(const Header& h)
{
    if (h.count < bmpFileHeaderSize + 4 || h.bytes[0] != 'B' || h.bytes[1] != 'M')
        return badBitmapHeader;
    const uint32_t infoSize = h.U32(bmpInfoSizeAt);
    if (!IsSupportedBmpInfoHeaderSize(infoSize) || h.fileSize < bmpFileHeaderSize + infoSize)
        return badBitmapHeader;

    const bool core = infoSize == bmpCoreHeaderSize;
    const BmpFields f = core ? CoreHeaderFields(h) : InfoHeaderFields(h);
    const int64_t rows = f.height < 0 ? -f.height : f.height;
    if (f.width <= 0 || f.height == 0 || f.planes != 1 ||
        !IsSupportedBmpDepth(f.bitsPerPixel, core))
        return badBitmapHeader;
    if (f.width > largestPictureSide || rows > largestPictureSide)
        return pictureTooLarge;

    // DevIL's run-length bitmap decoder follows the runs and jumps a file gives it; rather than
    // trust it, and since the show's pictures are uncompressed, run-length bitmaps are refused.
    const uint32_t depth = f.bitsPerPixel;
    if ((f.compression == bmpRle8 && depth == 8) || (f.compression == bmpRle4 && depth == 4))
        return compressedBitmap;
    const bool bitFields = f.compression == bmpBitFields && (depth == 16 || depth == 32);
    if (f.compression != bmpRgb && !bitFields)
        return badBitmapHeader;

    // A 40-byte header is followed by its three bit masks; the larger ones hold them inside.
    uint64_t headersEnd = bmpFileHeaderSize + infoSize;
    if (bitFields && infoSize == bmpInfoHeaderSize)
        headersEnd += bmpBitMasksSize;
    if (headersEnd > h.fileSize)
        return badBitmapHeader;
    if (depth <= 8) {
        // DevIL keeps only the colours the header names and looks pixel values up without a
        // bounds check, so the palette must cover every value the pixels can hold.
        const uint64_t colours = uint64_t{1} << depth;
        if (f.coloursUsed != 0 && f.coloursUsed != colours)
            return unsupportedPaletteSize;
        const uint64_t paletteEntrySize = core ? 3 : 4;
        if (headersEnd + colours * paletteEntrySize > h.fileSize)
            return palettePastEnd;
    }

    const uint64_t pixelDataOffset = h.U32(bmpPixelDataOffsetAt);
    const uint64_t pixelDataSize = BmpRowStride(f.width, depth) * static_cast<uint64_t>(rows);
    if (pixelDataOffset + pixelDataSize > h.fileSize)
        return pixelDataPastEnd;
    return nullptr;
}

const char* TgaProblem(const Header& h)
{
    if (h.count < tgaHeaderSize)
        return badTargaHeader;
    const uint32_t idLength = h.U8(tgaIdLengthAt);
    const uint32_t colourMapType = h.U8(tgaColourMapTypeAt);
    const uint32_t imageType = h.U8(tgaImageTypeAt);
    const uint32_t colourMapLength = h.U16(tgaColourMapLengthAt);
    const uint32_t colourMapEntryBits = h.U8(tgaColourMapEntryBitsAt);
    const int64_t width = h.U16(tgaWidthAt);
    const int64_t height = h.U16(tgaHeightAt);
    const uint32_t bitsPerPixel = h.U8(tgaBitsAt);

    // Types 9 to 11 are the run-length forms of types 1 to 3.
    const bool runLength = imageType >= 9;
    const uint32_t baseType = runLength ? imageType - 8 : imageType;
    bool typeAndDepthFit = false;
    switch (baseType) {
    case 1:  // colour-mapped: DevIL reads wider indices past its pixel buffer
        typeAndDepthFit = bitsPerPixel == 8 && colourMapType == 1;
        break;
    case 2:  // true colour: DevIL reads 8-bit true colour past its buffer when converting
        typeAndDepthFit = bitsPerPixel == 15 || bitsPerPixel == 16 || bitsPerPixel == 24 ||
                          bitsPerPixel == 32;
        break;
    case 3:  // grey, alone or with alpha
        typeAndDepthFit = bitsPerPixel == 8 || bitsPerPixel == 16;
        break;
    }
    if (!typeAndDepthFit)
        return badTargaHeader;
    if (width == 0 || height == 0)
        return badTargaHeader;
    if (width > largestPictureSide || height > largestPictureSide)
        return pictureTooLarge;

    uint64_t colourMapSize = 0;
    if (colourMapType == 1) {
        // DevIL sizes narrower entries wrongly (15 bits as one byte) and reads past them.
        if (colourMapEntryBits != 16 && colourMapEntryBits != 24 && colourMapEntryBits != 32)
            return badTargaHeader;
        if (baseType == 1 && colourMapLength < tgaIndexedColours)
            return unsupportedPaletteSize;
        colourMapSize = uint64_t{colourMapLength} * (colourMapEntryBits / 8);
    } else if (colourMapType != 0) {
        return badTargaHeader;
    }
    if (tgaHeaderSize + idLength > h.fileSize)
        return badTargaHeader;
    const uint64_t pixelDataOffset = tgaHeaderSize + idLength + colourMapSize;
    if (pixelDataOffset > h.fileSize)
        return palettePastEnd;
    // Run-length data has no size known in advance; DevIL stops at the file's or picture's end.
    const uint64_t pixelDataSize =
        static_cast<uint64_t>(width) * static_cast<uint64_t>(height) * ((bitsPerPixel + 7) / 8);
    if (!runLength && pixelDataOffset + pixelDataSize > h.fileSize)
        return pixelDataPastEnd;
    return nullptr;
}

}  // namespace

const char* PictureHeaderProblem(const char* path)
{
    // For any other extension DevIL guesses the format from the content, which is not checked here.
    const PictureFormat format = PictureFormatOf(path);
    if (format == PictureFormat::other)
        return nullptr;
    Header header;
    if (!ReadHeader(path, header))
        return nullptr;
    return format == PictureFormat::bmp ? BmpProblem(header) : TgaProblem(header);
}
