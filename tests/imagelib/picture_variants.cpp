// Writes BMP and TGA files in the layouts the image libraries read — depths, palettes, row
// orders, run-length targas, a bitmap without extension — with varied pixels, into a folder.
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace {

// Builds every picture file as a byte vector in memory, then writes them all into the folder given
// on the command line. Bmp and Tga both draw on Pixels, which returns the same 7 x 5 picture on
// each call, so the files differ by layout and colour depth rather than by subject. Each puts
// together header, palette or colour map, and pixel rows, with Put laying out the multi-byte
// numbers. The run-length targas are the exception in content: their first stored row repeats a
// single pixel.
constexpr int width = 7, height = 5;

struct Rgba {
    uint8_t r, g, b, a;
};

// Varied, repeatable pixels, top row first.
std::vector<Rgba> Pixels()
{
    std::vector<Rgba> pixels;
    uint32_t state = 12345;
    for (int i = 0; i < width * height; ++i) {
        // Unsigned arithmetic wraps at 32 bits by definition, so the fixed start value gives the
        // same pixels everywhere. The shifts below leave out the lowest four bits, which repeat
        // after 16 steps.
        state = state * 1103515245u + 12345u;
        pixels.push_back(
            {uint8_t(state >> 24), uint8_t(state >> 16), uint8_t(state >> 8), uint8_t(state >> 4)});
    }
    return pixels;
}

using Bytes = std::vector<uint8_t>;

// Appends the lowest count bytes of value, lowest first, as both formats store numbers: 40 in 4
// bytes becomes 28 00 00 00 in hexadecimal. count may be 4 at most, the size of value.
void Put(Bytes& bytes, uint32_t value, int count)
{
    for (int i = 0; i < count; ++i)
        bytes.push_back(uint8_t(value >> (8 * i)));
}

// The sum is formed as an int, so 3 * 255 does not overflow, and a third of it fits a byte again.
uint8_t Grey(const Rgba& p)
{
    return uint8_t((p.r + p.g + p.b) / 3);
}

// Keeps the top bit of alpha and the top five bits of each colour, blue lowest: opaque red (255,
// 0, 0, 255) becomes 0xfc00.
uint16_t FiveBits(const Rgba& p)
{
    return uint16_t((p.a >> 7) << 15 | (p.r >> 3) << 10 | (p.g >> 3) << 5 | p.b >> 3);
}

// bits: 1, 4 and 8 index a grey palette; 16 is 5-5-5; 24 and 32 are B, G, R (and a fourth byte).
void PutBmpPixel(Bytes& row, const Rgba& p, int bits, int x)
{
    switch (bits) {
    case 1:
    case 4: {
        const int perByte = 8 / bits;
        // The first pixel of each group opens a byte; the others are merged into it. x must
        // therefore start at 0 for every row and rise by one.
        if (x % perByte == 0)
            row.push_back(0);
        // The leftmost pixel takes the highest bits: with 4 bits the shifts are 4 and 0, with 1
        // bit they run from 7 down to 0.
        const int shift = 8 - bits * (x % perByte + 1);
        // The top bits of the grey value serve as palette index. With 4 bits, grey 200 becomes
        // index 12, whose palette entry is 204.
        row.back() |= uint8_t((Grey(p) >> (8 - bits)) << shift);
        break;
    }
    case 8:
        row.push_back(Grey(p));
        break;
    case 16:
        Put(row, FiveBits(p), 2);
        break;
    default:
        row.insert(row.end(), {p.b, p.g, p.r});
        if (bits == 32)
            row.push_back(p.a);
    }
}

// topRowFirst is recorded only in the 40-byte header, as a negative height. With coreHeader it
// would reorder the rows without the file saying so, and main never asks for both.
Bytes Bmp(int bits, bool topRowFirst, bool coreHeader)
{
    const std::vector<Rgba> pixels = Pixels();
    Bytes data;
    for (int y = 0; y < height; ++y) {
        const int row = topRowFirst ? y : height - 1 - y;
        Bytes bytes;
        for (int x = 0; x < width; ++x)
            PutBmpPixel(bytes, pixels[row * width + x], bits, x);
        // BMP rows are filled up to a multiple of 4 bytes: seven 24-bit pixels take 21 bytes and
        // are stored as 24.
        bytes.resize((bytes.size() + 3) / 4 * 4, 0);
        data.insert(data.end(), bytes.begin(), bytes.end());
    }
    Bytes palette;
    if (bits <= 8) {
        const int colours = 1 << bits;
        for (int i = 0; i < colours; ++i) {
            // Spreads the entries evenly from black to white: steps of 17 for 16 colours, just 0
            // and 255 for two, and for 256 each entry equals its index.
            const uint8_t grey = uint8_t(i * 255 / (colours - 1));
            palette.insert(palette.end(), {grey, grey, grey});
            // Palette entries have three bytes after the core header and four after the longer
            // one.
            if (!coreHeader)
                palette.push_back(0);
        }
    }
    const uint32_t infoSize = coreHeader ? 12 : 40;
    // The pixels follow the 14-byte file header, the info header and the palette: 54 for
    // rgb24.bmp, 54 + 1024 = 1078 for grey8.bmp, 26 + 768 = 794 for core8.bmp.
    const uint32_t offset = 14 + infoSize + uint32_t(palette.size());
    Bytes file = {'B', 'M'};
    Put(file, offset + uint32_t(data.size()), 4);
    Put(file, 0, 4);
    Put(file, offset, 4);
    Put(file, infoSize, 4);
    if (coreHeader) {
        Put(file, width, 2);
        Put(file, height, 2);
        Put(file, 1, 2);
        Put(file, bits, 2);
    } else {
        Put(file, width, 4);
        // A negative height marks the top row as stored first; -5 is written as 0xfffffffb.
        Put(file, uint32_t(topRowFirst ? -height : height), 4);
        Put(file, 1, 2);
        Put(file, bits, 2);
        for (uint32_t field : {0u, uint32_t(data.size()), 2835u, 2835u, 0u, 0u})
            Put(file, field, 4);
    }
    file.insert(file.end(), palette.begin(), palette.end());
    file.insert(file.end(), data.begin(), data.end());
    return file;
}

// imageType: 1 colour-mapped (grey map of 24-bit entries), 2 true colour, 3 grey; +8 in runs
// (every pixel its own raw packet, and the first row as one repeated pixel). Grey with alpha is
// left out: DevIL 1.7.8 reads its bytes as grey pixels one by one, which the layer does not copy.
Bytes Tga(int imageType, int bits, bool topRowFirst)
{
    const std::vector<Rgba> pixels = Pixels();
    // Strips the 8 that marks runs: 9, 10 and 11 become 1, 2 and 3.
    const int baseType = imageType & 7;
    const bool runs = imageType > 8;
    const int alphaBits = bits == 32 ? 8 : bits == 16 ? 1 : 0;
    Bytes file;
    file.insert(file.end(), {0, uint8_t(baseType == 1), uint8_t(imageType)});
    Put(file, 0, 2);
    Put(file, baseType == 1 ? 256 : 0, 2);
    file.push_back(baseType == 1 ? 24 : 0);
    Put(file, 0, 4);
    Put(file, width, 2);
    Put(file, height, 2);
    file.push_back(uint8_t(bits));
    // Bit 0x20 says that the top row comes first; the low four bits hold the number of alpha bits
    // per pixel.
    file.push_back(uint8_t((topRowFirst ? 0x20 : 0) | alphaBits));
    if (baseType == 1) {
        // Entry i is grey level i, so a pixel's grey value is its own index, and mapped and grey
        // pictures share the same pixel byte.
        for (int i = 0; i < 256; ++i)
            file.insert(file.end(), {uint8_t(i), uint8_t(i), uint8_t(i)});
    }
    auto pixelBytes = [&](const Rgba& p) {
        Bytes bytes;
        if (baseType != 2)
            bytes.push_back(Grey(p));
        if (baseType == 2 && bits == 16)
            Put(bytes, FiveBits(p), 2);
        if (baseType == 2 && bits >= 24)
            bytes.insert(bytes.end(), {p.b, p.g, p.r});
        if (baseType == 2 && bits == 32)
            bytes.push_back(p.a);
        return bytes;
    };
    for (int y = 0; y < height; ++y) {
        const int row = topRowFirst ? y : height - 1 - y;
        if (runs && y == 0) {
            // The high bit marks a repeated pixel and the low seven bits hold the count less one,
            // here 0x86 for 7. A width above 128 would not fit one packet.
            file.push_back(uint8_t(0x80 | (width - 1)));
            // This is the first row stored, not always the top one: bottom row first, it is row 4
            // of the picture, and its other six pixels are dropped.
            const Bytes bytes = pixelBytes(pixels[row * width]);
            file.insert(file.end(), bytes.begin(), bytes.end());
            continue;
        }
        for (int x = 0; x < width; ++x) {
            // A packet byte of 0 announces one raw pixel.
            if (runs)
                file.push_back(0);
            const Bytes bytes = pixelBytes(pixels[row * width + x]);
            file.insert(file.end(), bytes.begin(), bytes.end());
        }
    }
    return file;
}

}  // namespace

int main(int argc, char** argv)
{
    // The result is 2 for a wrong call and 1 when a file cannot be written. The folder must exist
    // already, as opening a file does not create it.
    if (argc != 2) {
        std::fprintf(stderr, "usage: picture_variants FOLDER\n");
        return 2;
    }
    const std::string folder = argv[1];
    const struct {
        const char* name;
        Bytes bytes;
        // clang-format off
    } files[] = {
        {"rgb24.bmp", Bmp(24, false, false)},      {"rgb24-top-first.bmp", Bmp(24, true, false)},
        {"rgb32.bmp", Bmp(32, false, false)},      {"rgb16.bmp", Bmp(16, false, false)},
        {"grey8.bmp", Bmp(8, false, false)},       {"grey4.bmp", Bmp(4, false, false)},
        {"grey1.bmp", Bmp(1, false, false)},       {"core24.bmp", Bmp(24, false, true)},
        {"core8.bmp", Bmp(8, false, true)},        {"UPPER.DIB", Bmp(24, true, false)},
        {"bitmap-without-extension", Bmp(24, false, false)},
        {"rgb24.tga", Tga(2, 24, false)},          {"rgb24-top-first.tga", Tga(2, 24, true)},
        {"rgba32.tga", Tga(2, 32, false)},         {"rgba32-top-first.tga", Tga(2, 32, true)},
        {"rgb16.tga", Tga(2, 16, false)},          {"grey8.tga", Tga(3, 8, true)},
        {"mapped8.tga", Tga(1, 8, false)},
        {"runs-rgba32.tga", Tga(10, 32, false)},   {"runs-rgb24-top-first.tga", Tga(10, 24, true)},
        {"runs-grey8.tga", Tga(11, 8, false)},     {"runs-mapped8.tga", Tga(9, 8, true)},
    };
    // clang-format on
    for (const auto& file : files) {
        std::ofstream out(folder + "/" + file.name, std::ios::binary);
        out.write(reinterpret_cast<const char*>(file.bytes.data()),
                  std::streamsize(file.bytes.size()));
        // Also catches a file that could not be opened, because writing to a failed stream leaves
        // it failed.
        if (!out) {
            std::fprintf(stderr, "picture_variants: cannot write %s\n", file.name);
            return 1;
        }
    }
    return 0;
}
