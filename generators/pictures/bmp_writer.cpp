// BMP writer: 14-byte file header, 40-byte BITMAPINFOHEADER, BGR rows padded to four bytes.
#include "generators/pictures/bmp_writer.h"

#include <cstdint>
#include <fstream>
#include <vector>

#include "facts/little_endian.h"

namespace {

// Lays out both headers and the pixel rows in one byte vector and hands it to the file in a single
// write. The header fields follow each other without gaps, so each must be appended in this order
// and with its exact width. The padded row size is worked out once and feeds the size fields as
// well as the rows, which keeps them in agreement.
const std::uint32_t fileHeaderSize = 14;
const std::uint32_t infoHeaderSize = 40;
const std::uint32_t pixelsPerMetre = 2835;  // 72 dots per inch

}  // namespace

bool WriteBmp(const RgbCanvas& canvas, const std::string& path)
{
    const std::uint32_t width = static_cast<std::uint32_t>(canvas.Width());
    const std::uint32_t height = static_cast<std::uint32_t>(canvas.Height());
    // Rounds up to a multiple of four: a width of 5 has 15 bytes of colour and takes (15 + 3) / 4
    // * 4 = 16.
    const std::uint32_t rowSize = (width * 3 + 3) / 4 * 4;
    const std::uint32_t pixelBytes = rowSize * height;

    std::vector<std::uint8_t> bytes;
    bytes.reserve(fileHeaderSize + infoHeaderSize + pixelBytes);
    bytes.push_back('B');
    bytes.push_back('M');
    PutLittleEndian(bytes, fileHeaderSize + infoHeaderSize + pixelBytes, 4);
    PutLittleEndian(bytes, 0, 4);
    // The pixels start right after the two headers, at byte 54.
    PutLittleEndian(bytes, fileHeaderSize + infoHeaderSize, 4);

    PutLittleEndian(bytes, infoHeaderSize, 4);
    PutLittleEndian(bytes, width, 4);
    PutLittleEndian(bytes, height, 4);  // positive: rows are stored bottom-up
    PutLittleEndian(bytes, 1, 2);
    PutLittleEndian(bytes, 24, 2);
    PutLittleEndian(bytes, 0, 4);  // no compression
    PutLittleEndian(bytes, pixelBytes, 4);
    PutLittleEndian(bytes, pixelsPerMetre, 4);
    PutLittleEndian(bytes, pixelsPerMetre, 4);
    PutLittleEndian(bytes, 0, 4);
    PutLittleEndian(bytes, 0, 4);

    for (int y = canvas.Height() - 1; y >= 0; --y) {
        for (int x = 0; x < canvas.Width(); ++x) {
            const Rgb pixel = canvas.At(x, y);
            bytes.push_back(pixel.b);
            bytes.push_back(pixel.g);
            bytes.push_back(pixel.r);
        }
        bytes.resize(bytes.size() + (rowSize - width * 3), 0);
    }

    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    // A failed open leaves the stream in its failed state, so the write does nothing and this
    // returns false.
    return static_cast<bool>(file);
}
