// ICO writer: the icon directory, then per size a BITMAPINFOHEADER of double height, BGRA rows
// bottom-up and an all-clear AND mask, one bit a pixel in rows padded to four bytes.
#include "generators/pictures/ico_writer.h"

#include <cstdint>
#include <fstream>
#include <vector>

#include "facts/little_endian.h"

namespace {

// Turns one canvas into several bitmaps, shrinking it where needed, and packs them into a single
// file behind a directory that gives each one's length and position. All images are built first,
// because the directory precedes them and needs their sizes. The sizes here must stay in ascending
// order: those that fit the canvas then form an unbroken run from the start, and the directory
// loop relies on that to pair each image with its size.
const int iconSizes[] = {16, 24, 32, 48, 64, 256};
const std::uint32_t directorySize = 6;
const std::uint32_t entrySize = 16;
const std::uint32_t infoHeaderSize = 40;

// Each pixel of the result is the mean of the source pixels its square covers.
RgbCanvas Shrunk(const RgbCanvas& canvas, int size)
{
    RgbCanvas result(size, size, Rgb{});
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Integer division makes neighbouring blocks meet without gap or overlap: 256 pixels
            // shrunk to 48 give columns 0 to 5, 5 to 10, then 10 to 16. A block is never empty as
            // long as the size does not exceed the canvas, so the count below is not zero.
            const int left = x * canvas.Width() / size, right = (x + 1) * canvas.Width() / size;
            const int top = y * canvas.Height() / size, bottom = (y + 1) * canvas.Height() / size;
            unsigned r = 0, g = 0, b = 0, count = 0;
            for (int sy = top; sy < bottom; ++sy) {
                for (int sx = left; sx < right; ++sx, ++count) {
                    r += canvas.At(sx, sy).r;
                    g += canvas.At(sx, sy).g;
                    b += canvas.At(sx, sy).b;
                }
            }
            // Adding half the count rounds the mean to the nearest value instead of down.
            result.At(x, y) = Rgb{std::uint8_t((r + count / 2) / count),
                                  std::uint8_t((g + count / 2) / count),
                                  std::uint8_t((b + count / 2) / count)};
        }
    }
    return result;
}

std::vector<std::uint8_t> IconImage(const RgbCanvas& picture)
{
    const std::uint32_t size = std::uint32_t(picture.Width());
    // One bit a pixel, rounded up to whole 32-bit words: 24 pixels take 4 bytes a row, 48 take 8.
    const std::uint32_t maskRowSize = (size + 31) / 32 * 4;
    std::vector<std::uint8_t> bytes;
    PutLittleEndian(bytes, infoHeaderSize, 4);
    PutLittleEndian(bytes, size, 4);
    PutLittleEndian(bytes, size * 2, 4);  // the colours and the mask, stacked
    PutLittleEndian(bytes, 1, 2);
    PutLittleEndian(bytes, 32, 2);
    PutLittleEndian(bytes, 0, 4);  // no compression
    // The colours and the mask together: 1024 + 64 = 1088 bytes at size 16.
    PutLittleEndian(bytes, size * size * 4 + maskRowSize * size, 4);
    for (int field = 0; field < 4; ++field)
        PutLittleEndian(bytes, 0, 4);
    for (int y = picture.Height() - 1; y >= 0; --y) {
        for (int x = 0; x < picture.Width(); ++x) {
            const Rgb pixel = picture.At(x, y);
            bytes.insert(bytes.end(), {pixel.b, pixel.g, pixel.r, 255});
        }
    }
    // Clear mask bits let the colours show everywhere, in step with the alpha of 255 above.
    bytes.resize(bytes.size() + maskRowSize * size, 0);
    return bytes;
}

}  // namespace

bool WriteIco(const RgbCanvas& canvas, const std::string& path)
{
    std::vector<std::vector<std::uint8_t>> images;
    for (int size : iconSizes) {
        // Sizes above the canvas are left out rather than enlarged, and an exact match is stored
        // without averaging.
        if (size <= canvas.Width() && size <= canvas.Height())
            images.push_back(IconImage(size == canvas.Width() ? canvas : Shrunk(canvas, size)));
    }
    if (images.empty())
        return false;

    std::vector<std::uint8_t> bytes;
    PutLittleEndian(bytes, 0, 2);
    PutLittleEndian(bytes, 1, 2);  // an icon, not a cursor
    PutLittleEndian(bytes, std::uint32_t(images.size()), 2);
    // The first image follows the whole directory: with all six sizes that is 6 + 16 * 6 = 102.
    // Each entry then moves the offset on by its image's length, so the images must be appended in
    // the same order.
    std::uint32_t offset = directorySize + entrySize * std::uint32_t(images.size());
    for (std::size_t index = 0; index < images.size(); ++index) {
        const int size = iconSizes[index];
        bytes.push_back(std::uint8_t(size % 256));  // 0 stands for 256
        bytes.push_back(std::uint8_t(size % 256));
        bytes.push_back(0);  // not a palette image
        bytes.push_back(0);
        PutLittleEndian(bytes, 1, 2);
        PutLittleEndian(bytes, 32, 2);
        PutLittleEndian(bytes, std::uint32_t(images[index].size()), 4);
        PutLittleEndian(bytes, offset, 4);
        offset += std::uint32_t(images[index].size());
    }
    for (const std::vector<std::uint8_t>& image : images)
        bytes.insert(bytes.end(), image.begin(), image.end());

    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    return bool(file);
}
