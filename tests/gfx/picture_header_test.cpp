// The picture header check: well-formed BMP and TGA files pass and the image library reads them;
// each broken field is refused with its reason; other files are left to the library; the show's
// own pictures pass.
#include <gtest/gtest.h>

#include "gfx/image_library.h"

#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/pictures_in_loading_order.h"
#include "gfx/picture_header.h"
#include "tests/gfx/picture_files.h"
#include "tests/support/scoped_work_dir.h"
#include "facts/little_endian.h"

namespace {

// Field offsets in a BMP file with a 40-byte information header.
constexpr size_t bmpDataOffset = 10, bmpInfoSize = 14, bmpWidth = 18, bmpHeight = 22,
                 bmpPlanes = 26, bmpBitsPerPixel = 28, bmpCompression = 30, bmpColoursUsed = 46;
// Field offsets in a TGA header.
constexpr size_t tgaIdLength = 0, tgaMapType = 1, tgaMapLength = 5, tgaMapEntryBits = 7,
                 tgaWidth = 12, tgaHeight = 14;

// The reasons PictureHeaderProblem gives, compared by their text and not by address.
constexpr char badBitmap[] = "bad bitmap header";
constexpr char compressed[] = "compressed bitmap not supported";
constexpr char badTarga[] = "bad targa header";
constexpr char tooLarge[] = "picture too large";
constexpr char paletteSize[] = "unsupported palette size";
constexpr char paletteCut[] = "palette past end of file";
constexpr char pixelsCut[] = "pixel data past end of file";

// The file with the field at the offset set to value, least significant byte first.
std::vector<uint8_t> With(std::vector<uint8_t> bytes, size_t at, uint32_t value, int byteCount = 4)
{
    // PutLittleEndian appends, so the field is built on its own and then copied over the old
    // bytes. The file comes in by value, which leaves the caller's well-formed one intact for the
    // next case, and at() throws if the field would reach past the end.
    std::vector<uint8_t> field;
    PutLittleEndian(field, value, byteCount);
    for (size_t i = 0; i < field.size(); ++i)
        bytes.at(at + i) = field[i];
    return bytes;
}

// Count must not be larger than the file, or the subtraction wraps around to a huge size.
std::vector<uint8_t> WithoutLast(std::vector<uint8_t> bytes, size_t count)
{
    bytes.resize(bytes.size() - count);
    return bytes;
}

// Count must not be larger than the file, because resize would then add zeros instead of cutting.
std::vector<uint8_t> FirstBytes(std::vector<uint8_t> bytes, size_t count)
{
    bytes.resize(count);
    return bytes;
}

// Gives a negative field value as the unsigned bits With expects: -3 becomes 0xFFFFFFFD.
uint32_t Negative(int32_t value)
{
    return static_cast<uint32_t>(value);
}

// The file name is part of the case, since its extension decides which check applies.
struct HeaderCase {
    const char* name;
    const char* file;
    std::vector<uint8_t> bytes;
    const char* problem;  // null: the picture may be read
};

// DevIL has to be initialised before ExpectChecked makes its first image, and once for the whole
// suite is enough.
class PictureHeader : public testing::Test {
protected:
    static void SetUpTestSuite() { ilInit(); }
};

// Runs each case in two steps: the check must give the expected reason, and a picture it accepts
// must also load and convert in DevIL. The second step keeps the check from being looser than the
// library. Refused files are not passed on to DevIL.
void ExpectChecked(const std::vector<HeaderCase>& cases)
{
    for (const HeaderCase& c : cases) {
        SCOPED_TRACE(c.name);
        ScopedWorkDir dir;
        WriteFileBytes(c.file, c.bytes);

        const char* problem = PictureHeaderProblem(c.file);

        // EXPECT_STREQ takes two null pointers as equal and a null as different from any text, so
        // one line covers both accepted and refused files.
        EXPECT_STREQ(problem, c.problem);
        if (!c.problem) {
            ILuint image = 0;
            ilGenImages(1, &image);
            ilBindImage(image);
            EXPECT_TRUE(ilLoadImage(c.file)) << "the image library reads what the check accepts";
            EXPECT_TRUE(ilConvertImage(IL_RGBA, IL_UNSIGNED_BYTE));
            ilDeleteImages(1, &image);
        }
    }
}

// Most refused cases change one field of a file that passes unchanged, so the reason can only come
// from that field.
TEST_F(PictureHeader, AcceptsWellFormedBitmapsAndRefusesEachBrokenField)
{
    // Its rows are 9 bytes padded to 12, so the file has 54 + 2 * 12 = 78 bytes.
    const std::vector<uint8_t> rgb = BmpFileBytes(3, 2, 24);
    // Here the palette takes 256 * 4 = 1024 bytes after the 54 of the headers, which is why
    // keeping 54 + 1000 bytes cuts into it.
    const std::vector<uint8_t> indexed = BmpFileBytes(3, 2, 8);
    // 2000 rows of 12 bytes claim 24000 bytes where the file has 24. The number must stay within
    // largestPictureSide, or the reason would be the size instead.
    const uint32_t tallerThanTheFile = 2000;
    // Some values sit where 32-bit arithmetic breaks. The height 0x80000000 has no positive
    // counterpart as an int, and 2^30 + 1 palette entries of 4 bytes wrap around to 4. Run-length
    // compression has two reasons: at its own depth, 1 with 8 bits or 2 with 4 bits, it is valid
    // but unsupported, while at 24 bits the header itself is bad. The core-header picture is 3 x 4
    // because that makes 14 + 12 + 48 = 74 bytes; two rows would give only 50.
    ExpectChecked({
        {"24-bit, odd width", "a.bmp", rgb, nullptr},
        {"32-bit", "a.bmp", BmpFileBytes(2, 2, 32), nullptr},
        {"8-bit with palette", "a.bmp", indexed, nullptr},
        {"8-bit naming all 256 colours", "a.bmp", With(indexed, bmpColoursUsed, 256), nullptr},
        {"4-bit with palette", "a.bmp", BmpFileBytes(5, 3, 4), nullptr},
        {"1-bit with palette", "a.bmp", BmpFileBytes(9, 2, 1), nullptr},
        {"top-down", "a.bmp", BmpFileBytes(2, -3, 24), nullptr},
        // DevIL reads a core-header file only when it is at least 54 bytes long.
        {"core header", "a.bmp", BmpFileBytes(3, 4, 24, 12), nullptr},
        {"core header, 8-bit", "a.bmp", BmpFileBytes(3, 2, 8, 12), nullptr},
        {"upper-case extension", "A.BMP", rgb, nullptr},
        {"device-independent bitmap extension", "a.dib", rgb, nullptr},
        {"as wide as accepted", "a.bmp", BmpFileBytes(largestPictureSide, 1, 24), nullptr},
        {"as tall as accepted, top-down", "a.bmp", BmpFileBytes(1, -largestPictureSide, 24),
         nullptr},

        {"bad magic", "a.bmp", With(rgb, 0, 'B' | 'A' << 8, 2), badBitmap},
        {"bad magic, upper-case extension", "A.BMP", With(rgb, 0, 'B' | 'A' << 8, 2), badBitmap},
        {"unknown information header size", "a.bmp", With(rgb, bmpInfoSize, 64), badBitmap},
        {"zero width", "a.bmp", With(rgb, bmpWidth, 0), badBitmap},
        {"negative width", "a.bmp", With(rgb, bmpWidth, Negative(-3)), badBitmap},
        {"zero height", "a.bmp", With(rgb, bmpHeight, 0), badBitmap},
        {"too wide", "a.bmp", With(rgb, bmpWidth, largestPictureSide + 1), tooLarge},
        {"too tall, top-down", "a.bmp", With(rgb, bmpHeight, Negative(-largestPictureSide - 1)),
         tooLarge},
        {"most negative height", "a.bmp", With(rgb, bmpHeight, 0x80000000u), tooLarge},
        {"two planes", "a.bmp", With(rgb, bmpPlanes, 2, 2), badBitmap},
        {"7 bits per pixel", "a.bmp", With(rgb, bmpBitsPerPixel, 7, 2), badBitmap},
        {"unknown compression", "a.bmp", With(rgb, bmpCompression, 4), badBitmap},
        {"bit fields at 24 bits", "a.bmp", With(rgb, bmpCompression, 3), badBitmap},
        {"run-length at the wrong depth", "a.bmp", With(rgb, bmpCompression, 1), badBitmap},
        {"8-bit run-length", "a.bmp", With(indexed, bmpCompression, 1), compressed},
        {"4-bit run-length", "a.bmp", With(BmpFileBytes(5, 3, 4), bmpCompression, 2), compressed},
        {"palette naming 2 colours", "a.bmp", With(indexed, bmpColoursUsed, 2), paletteSize},
        {"palette naming 2^30 + 1 colours", "a.bmp", With(indexed, bmpColoursUsed, (1u << 30) + 1),
         paletteSize},
        {"palette past end", "a.bmp", FirstBytes(indexed, 54 + 1000), paletteCut},
        {"pixel data offset past end", "a.bmp", With(rgb, bmpDataOffset, 100000), pixelsCut},
        {"height claiming more rows than the file has", "a.bmp",
         With(rgb, bmpHeight, tallerThanTheFile), pixelsCut},
        {"pixel data cut short by one byte", "a.bmp", WithoutLast(rgb, 1), pixelsCut},
        {"core header cut short by one byte", "a.bmp", WithoutLast(BmpFileBytes(3, 4, 24, 12), 1),
         pixelsCut},
        {"truncated header", "a.bmp", FirstBytes(rgb, 30), badBitmap},
        {"only the magic", "a.bmp", FirstBytes(rgb, 2), badBitmap},
        {"empty file", "a.bmp", {}, badBitmap},
    });
}

TEST_F(PictureHeader, AcceptsWellFormedTargasAndRefusesEachBrokenField)
{
    // 18 bytes of header and 3 * 2 * 4 = 24 of pixels, 42 in all, so dropping one byte already
    // cuts into the last pixel.
    const std::vector<uint8_t> trueColour = TgaFileBytes(2, 3, 2, 32);
    // The map adds 256 * 3 = 768 bytes between the header and the 6 index bytes; keeping 18 + 100
    // bytes ends the file inside it.
    const std::vector<uint8_t> mapped = TgaFileBytes(1, 3, 2, 8);
    // The byte count given to With matters here: header fields are one or two bytes wide, and the
    // default of four would overwrite their neighbours. Offset 2 is the image type. The 20 x 20
    // run-length picture needs several packets, and its runs of 128 pixels go on across row ends,
    // while the 3 x 2 ones fit in a single run.
    ExpectChecked({
        {"true colour, 32-bit", "a.tga", trueColour, nullptr},
        {"true colour, 24-bit", "a.tga", TgaFileBytes(2, 3, 2, 24), nullptr},
        {"true colour, 16-bit", "a.tga", TgaFileBytes(2, 3, 2, 16), nullptr},
        {"grey", "a.tga", TgaFileBytes(3, 3, 2, 8), nullptr},
        {"colour-mapped", "a.tga", mapped, nullptr},
        {"run-length true colour", "a.tga", TgaFileBytes(10, 20, 20, 32), nullptr},
        {"run-length grey", "a.tga", TgaFileBytes(11, 3, 2, 8), nullptr},
        {"run-length colour-mapped", "a.tga", TgaFileBytes(9, 3, 2, 8), nullptr},
        {"upper-case extension", "A.TGA", trueColour, nullptr},
        {"as tall as accepted", "a.tga", TgaFileBytes(2, 1, largestPictureSide, 24), nullptr},

        {"no image data", "a.tga", With(trueColour, 2, 0, 1), badTarga},
        {"unknown image type", "a.tga", With(trueColour, 2, 5, 1), badTarga},
        {"true colour at 8 bits", "a.tga", TgaFileBytes(2, 3, 2, 8), badTarga},
        {"grey at 24 bits", "a.tga", TgaFileBytes(3, 3, 2, 24), badTarga},
        {"colour-mapped with 16-bit indices", "a.tga", TgaFileBytes(1, 3, 2, 16), badTarga},
        {"colour-mapped without a map", "a.tga", With(mapped, tgaMapType, 0, 1), badTarga},
        {"unknown colour map type", "a.tga", With(trueColour, tgaMapType, 2, 1), badTarga},
        {"15-bit map entries", "a.tga", With(mapped, tgaMapEntryBits, 15, 1), badTarga},
        {"zero width", "a.tga", With(trueColour, tgaWidth, 0, 2), badTarga},
        {"zero height", "a.tga", With(trueColour, tgaHeight, 0, 2), badTarga},
        {"too tall", "a.tga", With(trueColour, tgaHeight, largestPictureSide + 1, 2), tooLarge},
        {"map of 2 colours", "a.tga", With(mapped, tgaMapLength, 2, 2), paletteSize},
        {"map past end", "a.tga", FirstBytes(mapped, 18 + 100), paletteCut},
        {"identification past end", "a.tga", With(FirstBytes(trueColour, 18), tgaIdLength, 200, 1),
         badTarga},
        {"pixel data cut short by one byte", "a.tga", WithoutLast(trueColour, 1), pixelsCut},
        {"shorter than its header", "a.tga", FirstBytes(trueColour, 17), badTarga},
        {"empty file", "a.tga", {}, badTarga},
    });
}

// A null result means the check has no objection, so for a missing file it is DevIL that reports
// the error. The garbage would be refused under a .bmp name for its wrong magic; under .png or
// with no extension it must pass, which shows that the name and not the content selects the check.
TEST_F(PictureHeader, LeavesMissingFilesAndOtherFormatsToDevIL)
{
    ScopedWorkDir dir;
    const std::vector<uint8_t> garbage(400, 0x5a);
    WriteFileBytes("garbage.png", garbage);
    WriteFileBytes("garbage", garbage);

    EXPECT_EQ(PictureHeaderProblem("./missing.bmp"), nullptr);
    EXPECT_EQ(PictureHeaderProblem("./missing.tga"), nullptr);
    EXPECT_EQ(PictureHeaderProblem("./garbage.png"), nullptr);
    EXPECT_EQ(PictureHeaderProblem("./garbage"), nullptr);
}

TEST_F(PictureHeader, PassesEveryPictureTheShowLoads)
{
    for (const std::string& path : PicturesInLoadingOrder()) {
        SCOPED_TRACE(path);
        // A missing file also gets null from PictureHeaderProblem, so without this line the test
        // would pass from the wrong directory without having looked at a single picture.
        ASSERT_FALSE(ReadTextFile(path).empty()) << "run from the repository root";
        EXPECT_EQ(PictureHeaderProblem(path.c_str()), nullptr);
    }
}

}  // namespace
