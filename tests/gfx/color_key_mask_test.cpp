// Colour-key masks: the pixel rule on plain bytes, and whole pictures read, cut and uploaded again.
#include <gtest/gtest.h>

#include <GL/glew.h>

#include <string>
#include <vector>

#include "gfx/color_key_mask.h"
#include "gfx/image_library.h"
#include "gfx/texture.h"
#include "tests/gfx/picture_files.h"
#include "tests/gfx/texture_readback.h"
#include "tests/support/gl_test_window.h"
#include "tests/support/scoped_work_dir.h"

namespace {

constexpr int keyR = 255, keyG = 0, keyB = 255;

// Views pixels as the raw bytes the mask functions take. This works because Rgba is four unsigned
// chars with no padding, which picture_files.h asserts.
unsigned char* BytesOf(Rgba* pixels)
{
    return reinterpret_cast<unsigned char*>(pixels);
}

// One source pixel, the key it is tested with, and what each function must make of it. The key is
// held as ints so that a row can name components no byte can hold.
struct PixelRow {
    Rgba source;
    int r, g, b;
    Rgba mask;
    Rgba blackened;
};

// A pixel equal to the key in all three channels turns white in the mask and black in the source.
// Every other pixel turns black in the mask and stays as it was in the source. Alpha takes no part
// in the comparison and is kept in both: {255, 1, 255, 77} misses the key by one step of green, so
// its mask is {0, 0, 0, 77}.
TEST(ColorKeyRule, CutsAndBlackensOnlyExactKeyColoursWhateverTheirAlpha)
{
    // The last three rows use keys that would match if they were cut down to a byte: 511 and -1
    // become 255, and -256 becomes 0. They must not match, so the key has to be compared as whole
    // ints.
    const PixelRow rows[] = {
        {{255, 0, 255, 255}, keyR, keyG, keyB, {255, 255, 255, 255}, {0, 0, 0, 255}},
        {{255, 0, 255, 0}, keyR, keyG, keyB, {255, 255, 255, 0}, {0, 0, 0, 0}},
        {{254, 0, 255, 255}, keyR, keyG, keyB, {0, 0, 0, 255}, {254, 0, 255, 255}},
        {{255, 1, 255, 77}, keyR, keyG, keyB, {0, 0, 0, 77}, {255, 1, 255, 77}},
        {{255, 0, 254, 255}, keyR, keyG, keyB, {0, 0, 0, 255}, {255, 0, 254, 255}},
        {{12, 34, 56, 200}, 12, 34, 56, {255, 255, 255, 200}, {0, 0, 0, 200}},
        {{255, 0, 255, 255}, 511, 0, 255, {0, 0, 0, 255}, {255, 0, 255, 255}},
        {{255, 0, 255, 255}, 255, -256, 255, {0, 0, 0, 255}, {255, 0, 255, 255}},
        {{255, 0, 255, 255}, 255, 0, -1, {0, 0, 0, 255}, {255, 0, 255, 255}},
    };
    for (const PixelRow& row : rows) {
        // The unary plus turns each unsigned char into an int, so that the trace shows numbers and
        // not characters.
        SCOPED_TRACE(testing::Message()
                     << "source " << +row.source.r << "," << +row.source.g << "," << +row.source.b
                     << "," << +row.source.a << " key " << row.r << "," << row.g << "," << row.b);
        // Both functions edit in place, so each gets its own copy of the source.
        Rgba mask = row.source;
        Rgba blackened = row.source;
        CutColorKeyMask(BytesOf(&mask), 1, 1, row.r, row.g, row.b);
        BlackenColorKey(BytesOf(&blackened), 1, 1, row.r, row.g, row.b);
        EXPECT_EQ(mask, row.mask);
        EXPECT_EQ(blackened, row.blackened);
    }
}

TEST(ColorKeyRule, VisitsEveryPixelOfTheRectangleAndNothingElse)
{
    // The guard has the key's colour too, so a loop that ran one pixel too far would change it.
    // Its alpha of 1 against 9 tells it apart from the pixels inside the rectangle.
    constexpr Rgba key{255, 0, 255, 9}, guard{255, 0, 255, 1};
    const int width = 3, height = 2;
    std::vector<Rgba> pixels(width * height + 1, key);
    pixels.back() = guard;

    // The copy has to be made before BlackenColorKey runs, while the pixels still have the key
    // colour.
    std::vector<Rgba> mask = pixels;
    CutColorKeyMask(BytesOf(mask.data()), width, height, keyR, keyG, keyB);
    BlackenColorKey(BytesOf(pixels.data()), width, height, keyR, keyG, keyB);

    for (int i = 0; i < width * height; ++i) {
        EXPECT_EQ(mask[i], (Rgba{255, 255, 255, 9})) << "pixel " << i;
        EXPECT_EQ(pixels[i], (Rgba{0, 0, 0, 9})) << "pixel " << i;
    }
    EXPECT_EQ(mask.back(), guard);
    EXPECT_EQ(pixels.back(), guard);
}

TEST(ColorKeyRule, LeavesAPictureOfWidthOrHeightZeroUntouched)
{
    constexpr Rgba guard{255, 0, 255, 255};
    // All four pixels have the key colour, so touching even one of them shows. The sizes 0 x 4 and
    // 4 x 0 catch a loop that checks only one of the two sides.
    for (const auto& [width, height] : {std::pair{0u, 4u}, std::pair{4u, 0u}, std::pair{0u, 0u}}) {
        std::vector<Rgba> pixels(4, guard);
        CutColorKeyMask(BytesOf(pixels.data()), width, height, keyR, keyG, keyB);
        BlackenColorKey(BytesOf(pixels.data()), width, height, keyR, keyG, keyB);
        EXPECT_EQ(pixels, std::vector<Rgba>(4, guard)) << width << " x " << height;
    }
}

class ColorKeyMaskTest : public testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(OpenTestWindow()) << "no display: run under Xvfb"; }

    ScopedWorkDir workDir;
};

// A picture, the key it is cut with, and the pixels expected afterwards in the mask and in the
// edited source.
struct PictureCase {
    const char* name;
    std::vector<Rgba> source;
    int r, g, b;
    std::vector<Rgba> mask;
    std::vector<Rgba> edited;
};

constexpr Rgba magenta{255, 0, 255, 255}, black{0, 0, 0, 255}, white{255, 255, 255, 255};

// One-row pictures of four pixels: the row order after the flip does not matter, and the power of
// two size makes the GL upload an exact copy.
// clang-format off
const PictureCase pictureCases[] = {
    {"no key pixel",
     {{10, 20, 30, 255}, {255, 255, 255, 255}, {0, 0, 0, 255}, {200, 0, 200, 128}},
     keyR, keyG, keyB,
     {black, black, black, {0, 0, 0, 128}},
     {{10, 20, 30, 255}, {255, 255, 255, 255}, {0, 0, 0, 255}, {200, 0, 200, 128}}},
    {"all key", {magenta, magenta, magenta, magenta}, keyR, keyG, keyB,
     {white, white, white, white}, {black, black, black, black}},
    {"one step off in one channel",
     {{254, 0, 255, 255}, {255, 1, 255, 255}, {255, 0, 254, 255}, magenta},
     keyR, keyG, keyB,
     {black, black, black, white},
     {{254, 0, 255, 255}, {255, 1, 255, 255}, {255, 0, 254, 255}, black}},
    {"key with alpha 0",
     {{255, 0, 255, 0}, {255, 0, 255, 128}, {1, 2, 3, 0}, magenta},
     keyR, keyG, keyB,
     {{255, 255, 255, 0}, {255, 255, 255, 128}, {0, 0, 0, 0}, white},
     {{0, 0, 0, 0}, {0, 0, 0, 128}, {1, 2, 3, 0}, black}},
    {"key component above 255", {magenta, magenta, magenta, magenta}, 511, keyG, keyB,
     {black, black, black, black}, {magenta, magenta, magenta, magenta}},
    {"key component below 0", {magenta, magenta, magenta, magenta}, keyR, keyG, -1,
     {black, black, black, black}, {magenta, magenta, magenta, magenta}},
};
// clang-format on

TEST_F(ColorKeyMaskTest, CutsTheMaskAndBlackensTheSourceInDevILAndInGL)
{
    for (const PictureCase& c : pictureCases) {
        SCOPED_TRACE(c.name);
        // The log is compared as a whole below, so each case starts in a directory of its own.
        ScopedWorkDir freshLog;
        WriteTga("caption.tga", 4, 1, c.source);

        CaptionSlot slot;
        slot.texture.Load("./caption.tga");
        // Checked before the cut, so that a later difference comes from the masking and not from
        // writing or loading the file.
        ASSERT_EQ(PixelsOf(slot.texture.GetData(), 4), c.source)
            << "the fixture reads back as written";
        // Has to be read before MakeColorKeyMask, which replaces the source's texture with a new
        // upload.
        const unsigned firstUpload = slot.texture.texId;
        slot.mask = slot.texture.MakeColorKeyMask(c.r, c.g, c.b);

        ASSERT_NE(slot.mask, nullptr);
        // The slot and the texture point to the same mask object, and the mask has no mask of its
        // own.
        EXPECT_EQ(slot.mask, slot.texture.mask);
        EXPECT_EQ(slot.mask->mask, nullptr);
        EXPECT_STREQ(slot.mask->path, "./caption.tga");
        // The same line appears twice because the picture is read once by Load and once more for
        // the mask.
        EXPECT_EQ(ReadTextFile("demo.log"), "ESDevILTexture: Loading->./caption.tga\r\n"
                                            "ESDevILTexture: Loading->./caption.tga\r\n");

        EXPECT_EQ(PixelsOf(slot.mask->GetData(), 4), c.mask);
        EXPECT_EQ(PixelsOf(slot.texture.GetData(), 4), c.edited);
        EXPECT_EQ(slot.texture.data, slot.texture.GetData());
        EXPECT_EQ(slot.mask->info.Width, 4u);

        EXPECT_NE(slot.texture.texId, firstUpload) << "the edited source is uploaded again";
        // DevIL's image and the GL texture are separate copies, so the pixels are compared in
        // both. An edit without a new upload would show only here.
        EXPECT_EQ(ReadTexture(slot.texture.texId).pixels, c.edited);
        EXPECT_EQ(ReadTexture(slot.mask->texId).pixels, c.mask);
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    }
}

// Both the first load and the mask's load fail here, yet the mask must exist and be usable for
// drawing. One case has no file at all; the other has 100 equal bytes that lack the bitmap magic
// and are refused by the header check.
TEST_F(ColorKeyMaskTest, AnUnreadablePictureStillGetsAMaskThatBinds)
{
    struct Case {
        const char* name;
        bool written;
        const char* refusal;  // null: DevIL's own text for a file it cannot open
    };
    const Case cases[] = {
        {"missing", false, nullptr},
        {"refused by its header", true, "bad bitmap header"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScopedWorkDir freshLog;
        if (c.written)
            WriteFileBytes("caption.bmp", std::vector<uint8_t>(100, 0x5a));

        CaptionSlot slot;
        slot.texture.Load("./caption.bmp");
        slot.mask = slot.texture.MakeColorKeyMask(keyR, keyG, keyB);

        const std::string loading = "ESDevILTexture: Loading->./caption.bmp\r\n";
        // Asking DevIL for its own message keeps the test independent of that text's wording.
        const std::string text = c.refusal ? c.refusal : iluErrorString(IL_COULD_NOT_OPEN_FILE);
        const std::string error = "ERROR: " + text + " ./caption.bmp\r\n";
        // One pair of lines comes from the picture and the second from its mask.
        EXPECT_EQ(ReadTextFile("demo.log"), loading + error + loading + error);
        ASSERT_NE(slot.mask, nullptr);
        // glIsTexture is true only for a name that has been bound at least once, so Bind has to
        // come first.
        slot.mask->Bind();
        EXPECT_TRUE(glIsTexture(slot.mask->texId));
        EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
    }
}

TEST_F(ColorKeyMaskTest, DestroyingTheSlotReleasesThePictureAndItsMaskOnce)
{
    WriteTga("caption.tga", 4, 1, {magenta, black, magenta, black});
    // The ids are copied out because the slot no longer exists when they are checked.
    ILuint pictureImage = 0, maskImage = 0;
    {
        CaptionSlot slot;
        slot.texture.Load("./caption.tga");
        slot.mask = slot.texture.MakeColorKeyMask(keyR, keyG, keyB);
        pictureImage = slot.texture.imageId;
        maskImage = slot.mask->imageId;
        // Without this check, ids that never named an image would pass the test below.
        EXPECT_TRUE(ilIsImage(pictureImage));
        EXPECT_TRUE(ilIsImage(maskImage));
    }
    EXPECT_FALSE(ilIsImage(pictureImage));
    EXPECT_FALSE(ilIsImage(maskImage));
}

}  // namespace
