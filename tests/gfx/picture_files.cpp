// Writes tiny BMP and TGA pictures byte by byte, so the tests control exactly what DevIL reads.
#include "tests/gfx/picture_files.h"

#include <cstdint>
#include <fstream>
#include <iterator>

namespace {

void Put16(std::vector<uint8_t>& bytes, uint32_t value)
{
    bytes.push_back(value & 0xff);
    bytes.push_back((value >> 8) & 0xff);
}

void Put32(std::vector<uint8_t>& bytes, uint32_t value)
{
    Put16(bytes, value & 0xffff);
    Put16(bytes, value >> 16);
}

void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes)
{
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

void WriteBmp(const std::string& path, int width, int height, const std::vector<Rgba>& pixels)
{
    constexpr uint32_t headerSize = 14 + 40;
    const uint32_t rowSize = (static_cast<uint32_t>(width) * 3 + 3) & ~3u;
    const uint32_t imageSize = rowSize * static_cast<uint32_t>(height);
    std::vector<uint8_t> bytes = {'B', 'M'};
    Put32(bytes, headerSize + imageSize);
    Put32(bytes, 0);
    Put32(bytes, headerSize);
    Put32(bytes, 40);
    Put32(bytes, static_cast<uint32_t>(width));
    Put32(bytes, static_cast<uint32_t>(height));
    Put16(bytes, 1);
    Put16(bytes, 24);
    Put32(bytes, 0);
    Put32(bytes, imageSize);
    Put32(bytes, 2835);
    Put32(bytes, 2835);
    Put32(bytes, 0);
    Put32(bytes, 0);
    for (int row = height - 1; row >= 0; --row) {
        for (int x = 0; x < width; ++x) {
            const Rgba& pixel = pixels[static_cast<size_t>(row * width + x)];
            bytes.insert(bytes.end(), {pixel.b, pixel.g, pixel.r});
        }
        bytes.resize(bytes.size() + rowSize - static_cast<uint32_t>(width) * 3);
    }
    WriteBytes(path, bytes);
}

void WriteTga(const std::string& path, int width, int height, const std::vector<Rgba>& pixels)
{
    constexpr uint8_t trueColour = 2;
    constexpr uint8_t topRowFirstWithAlpha = 0x20 | 8;
    std::vector<uint8_t> bytes = {0, 0, trueColour, 0, 0, 0, 0, 0};
    Put16(bytes, 0);
    Put16(bytes, 0);
    Put16(bytes, static_cast<uint32_t>(width));
    Put16(bytes, static_cast<uint32_t>(height));
    bytes.push_back(32);
    bytes.push_back(topRowFirstWithAlpha);
    for (const Rgba& pixel : pixels)
        bytes.insert(bytes.end(), {pixel.b, pixel.g, pixel.r, pixel.a});
    WriteBytes(path, bytes);
}

std::string ReadTextFile(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

std::vector<Rgba> PixelsOf(const unsigned char* bytes, size_t count)
{
    std::vector<Rgba> pixels;
    for (size_t i = 0; i < count; ++i, bytes += 4)
        pixels.push_back({bytes[0], bytes[1], bytes[2], bytes[3]});
    return pixels;
}
