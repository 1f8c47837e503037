// Tiny picture files for the texture tests, and reading back the text files the code writes.
#pragma once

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

// The whole file as text; empty when it does not exist.
std::string ReadTextFile(const std::string& path);

// Pixels from a run of RGBA bytes, such as a DevIL image or a texture read back from GL.
std::vector<Rgba> PixelsOf(const unsigned char* bytes, size_t count);
