// Tiny picture files for the texture tests, and reading back the text files the code writes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct Rgba {
    unsigned char r, g, b, a;
    bool operator==(const Rgba& other) const
    {
        return r == other.r && g == other.g && b == other.b && a == other.a;
    }
};
static_assert(sizeof(Rgba) == 4, "pixels are laid out as RGBA bytes");

// Pixels are given row by row, the picture's top row first. BMP stores colour only, bottom row
// first, as the show's pictures do; TGA keeps alpha.
void WriteBmp(const std::string& path, int width, int height, const std::vector<Rgba>& pixels);
void WriteTga(const std::string& path, int width, int height, const std::vector<Rgba>& pixels);

// A well-formed uncompressed BMP file with black pixels: a 40-byte information header, or the
// 12-byte core header, and a full grey palette at 8 bits per pixel or fewer. A negative height
// stores the rows top first.
std::vector<uint8_t> BmpFileBytes(int width, int height, int bitsPerPixel, int infoHeaderSize = 40);
// A well-formed TGA file of the given image type with black pixels, top row first: types 1 and 9
// carry a 256-colour map of 24-bit entries, and types 9 to 11 hold their pixels in runs.
std::vector<uint8_t> TgaFileBytes(int imageType, int width, int height, int bitsPerPixel);
void WriteFileBytes(const std::string& path, const std::vector<uint8_t>& bytes);

// The whole file as text; empty when it does not exist.
std::string ReadTextFile(const std::string& path);

// Pixels from a run of RGBA bytes, such as a DevIL image or a texture read back from GL.
std::vector<Rgba> PixelsOf(const unsigned char* bytes, size_t count);
