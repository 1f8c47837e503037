// Where the fields of a BMP or TGA file's headers lie, counted from the file's start, and the
// values the readers compare them with; every field is little-endian.
#pragma once

#include <cstddef>
#include <cstdint>

constexpr size_t bmpFileHeaderSize = 14;
constexpr size_t bmpPixelDataOffsetAt = 10;
// The information header follows the file header and opens with its own size.
constexpr size_t bmpInfoSizeAt = bmpFileHeaderSize;
constexpr uint32_t bmpCoreHeaderSize = 12;
constexpr uint32_t bmpInfoHeaderSize = 40;
constexpr uint32_t bmpLargestInfoHeaderSize = 124;
// The three bit masks that follow a 40-byte information header with bit-field compression.
constexpr uint32_t bmpBitMasksSize = 12;
// The 12-byte core header: unsigned 16-bit width, height, planes and bits per pixel.
constexpr size_t bmpCoreWidthAt = 18, bmpCoreHeightAt = 20;
constexpr size_t bmpCorePlanesAt = 22, bmpCoreBitsAt = 24;
// The 40-byte header and its longer successors: signed 32-bit width and height, then the rest.
constexpr size_t bmpWidthAt = 18, bmpHeightAt = 22, bmpPlanesAt = 26, bmpBitsAt = 28;
constexpr size_t bmpCompressionAt = 30, bmpColoursUsedAt = 46;
constexpr uint32_t bmpRgb = 0, bmpRle8 = 1, bmpRle4 = 2, bmpBitFields = 3;

constexpr size_t tgaHeaderSize = 18;
constexpr size_t tgaIdLengthAt = 0, tgaColourMapTypeAt = 1, tgaImageTypeAt = 2;
constexpr size_t tgaColourMapLengthAt = 5, tgaColourMapEntryBitsAt = 7;
constexpr size_t tgaWidthAt = 12, tgaHeightAt = 14, tgaBitsAt = 16, tgaDescriptorAt = 17;
// The descriptor's bit for rows stored top row first.
constexpr uint8_t tgaTopRowFirst = 0x20;
