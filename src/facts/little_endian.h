// Numbers as the little-endian files the tools and the tests write store them (BMP, ICO, TGA, WAV).
#pragma once

#include <cstdint>
#include <vector>

// Appends value's byteCount low bytes, least significant first.
inline void PutLittleEndian(std::vector<std::uint8_t>& bytes, std::uint32_t value, int byteCount)
{
    for (int index = 0; index < byteCount; ++index)
        bytes.push_back(static_cast<std::uint8_t>(value >> (8 * index)));
}
