// Writes tiny BMP and TGA pictures byte by byte, so the tests control exactly what DevIL reads.
#include "tests/gfx/picture_files.h"

#include <cstdint>
#include <fstream>
#include <iterator>

#include "facts/little_endian.h"

namespace {

constexpr size_t bmpFileHeaderSize = 14;
constexpr int bmpCoreHeaderSize = 12;
constexpr size_t tgaHeaderSize = 18;
constexpr uint32_t tgaMapColours = 256;
// A run packet keeps its length minus one in seven bits, so 127 + 1 is the longest run.
constexpr uint32_t tgaLongestRun = 128;

}  // namespace

// Builds the headers and the palette, then appends zeros as pixels. Palette entry 0 is black, so
// zeros mean black at the indexed depths as well.
std::vector<uint8_t> BmpFileBytes(int width, int height, int bitsPerPixel, int infoHeaderSize)
{
    const bool core = infoHeaderSize == bmpCoreHeaderSize;
    // The sign of the height only gives the row order; sizes are computed from its absolute value,
    // while the header keeps the signed one.
    const uint32_t rows = static_cast<uint32_t>(height < 0 ? -height : height);
    // Rows are padded to whole 4-byte units: 3 pixels of 24 bits are 72 bits, (72 + 31) / 32 is 3,
    // so a row takes 12 bytes.
    const uint32_t rowSize = (static_cast<uint32_t>(width * bitsPerPixel) + 31) / 32 * 4;
    const uint32_t imageSize = rowSize * rows;
    const uint32_t colours = bitsPerPixel <= 8 ? 1u << bitsPerPixel : 0;
    const uint32_t paletteEntrySize = core ? 3 : 4;
    // At 8 bits this gives 14 + 40 + 256 * 4 = 1078, or 14 + 12 + 256 * 3 = 794 with the core
    // header.
    const uint32_t pixelOffset =
        static_cast<uint32_t>(bmpFileHeaderSize + infoHeaderSize) + colours * paletteEntrySize;

    std::vector<uint8_t> bytes = {'B', 'M'};
    PutLittleEndian(bytes, pixelOffset + imageSize, 4);
    PutLittleEndian(bytes, 0, 4);
    PutLittleEndian(bytes, pixelOffset, 4);
    PutLittleEndian(bytes, static_cast<uint32_t>(infoHeaderSize), 4);
    if (core) {
        // The core header stores its sides in 16 bits, the longer header in 32.
        PutLittleEndian(bytes, static_cast<uint32_t>(width), 2);
        PutLittleEndian(bytes, static_cast<uint32_t>(height), 2);
        PutLittleEndian(bytes, 1, 2);
        PutLittleEndian(bytes, static_cast<uint32_t>(bitsPerPixel), 2);
    } else {
        PutLittleEndian(bytes, static_cast<uint32_t>(width), 4);
        PutLittleEndian(bytes, static_cast<uint32_t>(height), 4);
        PutLittleEndian(bytes, 1, 2);
        PutLittleEndian(bytes, static_cast<uint32_t>(bitsPerPixel), 2);
        PutLittleEndian(bytes, 0, 4);
        PutLittleEndian(bytes, imageSize, 4);
        PutLittleEndian(bytes, 2835, 4);
        PutLittleEndian(bytes, 2835, 4);
        // Zero colours used stands for the full palette of the bit depth.
        PutLittleEndian(bytes, 0, 4);
        PutLittleEndian(bytes, 0, 4);
        // The fields above fill 40 bytes; a longer information header is filled up with zeros.
        bytes.resize(bmpFileHeaderSize + static_cast<size_t>(infoHeaderSize));
    }
    for (uint32_t i = 0; i < colours; ++i) {
        // Spreads the greys evenly from 0 to 255: at 4 bits, entry 5 is 5 * 255 / 15 = 85. Any
        // depth from 1 to 8 has at least two colours, so the divisor isn't zero.
        const uint8_t grey = static_cast<uint8_t>(i * 255 / (colours - 1));
        bytes.insert(bytes.end(), {grey, grey, grey});
        if (!core)
            bytes.push_back(0);
    }
    bytes.resize(bytes.size() + imageSize);
    return bytes;
}

// Builds the 18-byte header, an all-black map for types 1 and 9, and then the pixels, whose rows
// are not padded.
std::vector<uint8_t> TgaFileBytes(int imageType, int width, int height, int bitsPerPixel)
{
    const bool mapped = imageType == 1 || imageType == 9;
    const bool runLength = imageType >= 9;
    // Rounds up to whole bytes, so 15 and 16 bits both take 2.
    const size_t bytesPerPixel = static_cast<size_t>(bitsPerPixel + 7) / 8;
    constexpr uint8_t topRowFirst = 0x20;
    const uint8_t alphaBits = bitsPerPixel == 32 ? 8 : 0;

    const uint8_t mapType = mapped ? 1 : 0;
    std::vector<uint8_t> bytes = {0, mapType, static_cast<uint8_t>(imageType)};
    PutLittleEndian(bytes, 0, 2);
    PutLittleEndian(bytes, mapped ? tgaMapColours : 0, 2);
    bytes.push_back(mapped ? 24 : 0);
    PutLittleEndian(bytes, 0, 2);
    PutLittleEndian(bytes, 0, 2);
    PutLittleEndian(bytes, static_cast<uint32_t>(width), 2);
    PutLittleEndian(bytes, static_cast<uint32_t>(height), 2);
    bytes.push_back(static_cast<uint8_t>(bitsPerPixel));
    // The descriptor byte joins the row order with the number of alpha bits: 0x28 at 32 bits per
    // pixel, 0x20 otherwise.
    bytes.push_back(topRowFirst | alphaBits);
    if (mapped)
        bytes.resize(bytes.size() + tgaMapColours * 3);
    const uint32_t pixels = static_cast<uint32_t>(width * height);
    if (!runLength) {
        bytes.resize(bytes.size() + pixels * bytesPerPixel);
        return bytes;
    }
    // Each packet is a count byte with the top bit set, followed by one pixel to repeat. For 400
    // pixels the runs are 128, 128, 128 and 16, with count bytes 0xFF three times and then 0x8F.
    for (uint32_t left = pixels; left > 0;) {
        const uint32_t run = left < tgaLongestRun ? left : tgaLongestRun;
        bytes.push_back(static_cast<uint8_t>(0x80 | (run - 1)));
        bytes.resize(bytes.size() + bytesPerPixel);
        left -= run;
    }
    return bytes;
}

void WriteFileBytes(const std::string& path, const std::vector<uint8_t>& bytes)
{
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
}

// Fills in the colours of a blank 24-bit file. The height must be positive, and alpha is dropped.
void WriteBmp(const std::string& path, int width, int height, const std::vector<Rgba>& pixels)
{
    std::vector<uint8_t> bytes = BmpFileBytes(width, height, 24);
    const size_t rowSize = (static_cast<size_t>(width) * 3 + 3) & ~size_t{3};
    // The pixels are the last part of the file, so their start is counted back from the end.
    size_t at = bytes.size() - rowSize * static_cast<size_t>(height);
    for (int row = height - 1; row >= 0; --row) {
        for (int x = 0; x < width; ++x) {
            const Rgba& pixel = pixels[static_cast<size_t>(row * width + x)];
            bytes[at + 3 * static_cast<size_t>(x)] = pixel.b;
            bytes[at + 3 * static_cast<size_t>(x) + 1] = pixel.g;
            bytes[at + 3 * static_cast<size_t>(x) + 2] = pixel.r;
        }
        at += rowSize;
    }
    WriteFileBytes(path, bytes);
}

// With no identification and no map, the pixels start right after the header. The list must hold
// no more than width * height pixels, or the writes run past the buffer.
void WriteTga(const std::string& path, int width, int height, const std::vector<Rgba>& pixels)
{
    std::vector<uint8_t> bytes = TgaFileBytes(2, width, height, 32);
    size_t at = tgaHeaderSize;
    for (const Rgba& pixel : pixels) {
        bytes[at++] = pixel.b;
        bytes[at++] = pixel.g;
        bytes[at++] = pixel.r;
        bytes[at++] = pixel.a;
    }
    WriteFileBytes(path, bytes);
}

// Binary mode keeps the "\r\n" line ends as written, which the log comparisons depend on.
std::string ReadTextFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// The bytes must hold at least 4 * count values.
std::vector<Rgba> PixelsOf(const unsigned char* bytes, size_t count)
{
    std::vector<Rgba> pixels;
    for (size_t i = 0; i < count; ++i, bytes += 4)
        pixels.push_back({bytes[0], bytes[1], bytes[2], bytes[3]});
    return pixels;
}
