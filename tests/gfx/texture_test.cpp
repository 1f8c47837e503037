// Pictures loaded through the image library into GL textures: orientation, the log, binding, and missing,
// refused and over-long paths.
#include <gtest/gtest.h>

#include <GL/glew.h>

#include <fstream>
#include <string>
#include <vector>

#include "gfx/image_library.h"
#include "gfx/texture.h"
#include "tests/gfx/picture_files.h"
#include "tests/gfx/texture_readback.h"
#include "tests/support/gl_test_window.h"
#include "tests/support/scoped_work_dir.h"

namespace {

// Each test writes small pictures into a working folder, loads them through ESDevILTexture and
// compares three views of the result: the lines in demo.log, the pixels DevIL holds and the pixels
// GL returns. The tests share one GL window, opened once for the suite, while the working folder
// is built anew for every test. GL state therefore carries over from one test to the next, and a
// test that changes it has to put it back. LogLines returns the whole log, so the tests that loop
// over several cases make another working folder for each case.
constexpr Rgba red{255, 0, 0, 255}, green{0, 255, 0, 255}, blue{0, 0, 255, 255},
    white{255, 255, 255, 255};

// Built before main and before any GL context, as the show's textures are.
ESDevILTexture builtBeforeTheWindow;

std::string LoadingLine(const std::string& path)
{
    return "ESDevILTexture: Loading->" + path + "\r\n";
}

std::string ErrorLine(const std::string& text, const std::string& path)
{
    return "ERROR: " + text + " " + path + "\r\n";
}

// Splits the log after each CR LF and keeps the terminator in the line, so that a missing or
// doubled line end makes a comparison fail. "a\r\nb" gives "a\r\n" and "b"; an empty log gives no
// lines.
std::vector<std::string> LogLines()
{
    std::vector<std::string> lines;
    const std::string log = ReadTextFile("demo.log");
    for (size_t start = 0; start < log.size();) {
        size_t end = log.find("\r\n", start);
        // A remainder without a terminator becomes the last line. Either way end lies beyond
        // start, which is what ends the loop.
        end = end == std::string::npos ? log.size() : end + 2;
        lines.push_back(log.substr(start, end - start));
        start = end;
    }
    return lines;
}

// The texture names a GL texture that binds without error and leaves it bound.
void ExpectBinds(ESDevILTexture& texture)
{
    EXPECT_NE(texture.texId, 0u);
    texture.Bind();
    GLint bound = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    EXPECT_EQ(static_cast<unsigned>(bound), texture.texId);
    EXPECT_TRUE(glIsTexture(texture.texId));
    // GL keeps an error until it is read, so this also reports one raised earlier, during the load
    // for instance.
    EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

// GoogleTest builds a new fixture object for every test, and with it workDir, but runs
// SetUpTestSuite once, before the first of them.
class TextureTest : public testing::Test {
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(OpenTestWindow()) << "no display: run under Xvfb"; }

    ScopedWorkDir workDir;
};

TEST_F(TextureTest, LoadsTheTopRowFirstAndUploadsItAsTheRowAtTZero)
{
    // Every row has one colour of its own, so a picture loaded upside down would start with white
    // instead of red.
    const std::vector<Rgba> rows = {red, red, green, green, blue, blue, white, white};
    WriteBmp("rows.bmp", 2, 4, rows);
    WriteBmp("other.bmp", 1, 1, {green});

    ESDevILTexture texture;
    texture.Load("./rows.bmp");

    // Compared before the second load, which writes to the same log: a load that succeeds leaves
    // just this one line.
    EXPECT_EQ(LogLines(), std::vector<std::string>{LoadingLine("./rows.bmp")});
    EXPECT_STREQ(texture.path, "./rows.bmp");
    EXPECT_EQ(texture.info.Width, 2u);
    EXPECT_EQ(texture.info.Height, 4u);
    EXPECT_EQ(PixelsOf(texture.data, rows.size()), rows);

    const TextureImage uploaded = ReadTexture(texture.texId);
    EXPECT_EQ(uploaded.width, 2);
    EXPECT_EQ(uploaded.height, 4);
    EXPECT_EQ(uploaded.pixels, rows);

    ESDevILTexture other;
    other.Load("./other.bmp");
    // The load of the other picture came last, so GetData must select this texture's image again;
    // handing out whichever image is current would give the green pixel.
    EXPECT_EQ(PixelsOf(texture.GetData(), rows.size()), rows) << "GetData selects its own image";
    EXPECT_EQ(PixelsOf(other.GetData(), 1), std::vector<Rgba>{green});
}

// ILUT asks GL for the largest texture size when its renderer is selected; asked without a context
// it gets no answer and may shrink every picture to 256 x 256.
TEST_F(TextureTest, KeepsPicturesLargerThan256AtFullSize)
{
    const int size = 512;
    WriteBmp("large.bmp", size, size, std::vector<Rgba>(size * size, blue));

    // The object has to be the one constructed before main. A local texture would be constructed
    // with the GL context already there and would not exercise this case.
    builtBeforeTheWindow.Load("./large.bmp");

    const TextureImage uploaded = ReadTexture(builtBeforeTheWindow.texId);
    EXPECT_EQ(uploaded.width, size);
    EXPECT_EQ(uploaded.height, size);
}

// A picture whose header claims 8355711 x 128 pixels: DevIL reads it without complaint and then
// corrupts its heap converting it.
void WriteBmpClaimingAHugeWidth(const std::string& path)
{
    WriteBmp(path, 1, 128, std::vector<Rgba>(128, red));
    std::string bytes = ReadTextFile(path);
    // A BMP header stores the width in bytes 18 to 21, lowest byte first. The width 1 becomes
    // 0x007f7f7f, which is 8355711; byte 21 stays 0 and the height stays 128.
    bytes[18] = bytes[19] = bytes[20] = '\x7f';
    std::ofstream(path, std::ios::binary) << bytes;
}

// DevIL reads the huge header above without complaint and the size check then refuses the
// picture; our own image layer already refuses to decode a picture it could not hold.
#ifdef ZIZIDI_OWN_IMAGE_LAYER
const std::string hugeRecognisedByContent = iluErrorString(IL_OUT_OF_MEMORY);
#else
const std::string hugeRecognisedByContent = "picture too large";
#endif

// Takes off just the last byte, so the header still promises 2 x 2 pixels and the file ends one
// byte before they do.
void WriteBmpCutShort(const std::string& path)
{
    WriteBmp(path, 2, 2, {red, green, blue, white});
    // Read in full before the file is opened for writing, because opening an ofstream empties it.
    const std::string bytes = ReadTextFile(path);
    std::ofstream(path, std::ios::binary) << bytes.substr(0, bytes.size() - 1);
}

// Each way of failing must end alike: the loading line, one error line, a texture that binds, and
// an image of at most one pixel whose data can still be fetched.
TEST_F(TextureTest, AnUnreadablePictureLogsTwoLinesAndLeavesATextureThatBinds)
{
    struct Case {
        const char* name;
        const char* path;
        // A plain function pointer is enough, as the lambda for the missing file captures nothing;
        // it writes no file at all.
        void (*write)(const std::string& path);
        std::string error;
    };
    // Asked from the library instead of spelled out, so that the expectation follows the wording
    // of the one in use.
    const std::string couldNotOpen = iluErrorString(IL_COULD_NOT_OPEN_FILE);
    const Case cases[] = {
        {"missing", "./picture.bmp", [](const std::string&) {}, couldNotOpen},
        {"refused by its header", "./picture.bmp", WriteBmpCutShort, "pixel data past end of file"},
        {"huge", "./picture.bmp", WriteBmpClaimingAHugeWidth, "picture too large"},
        // DevIL recognises a bitmap without a known extension by its content; no header check runs.
        {"huge, recognised by its content", "./picture", WriteBmpClaimingAHugeWidth,
         hugeRecognisedByContent},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Gives the case a log of its own, since exactly two lines are expected below.
        ScopedWorkDir freshLog;
        c.write(c.path);

        ESDevILTexture texture;
        texture.Load(c.path);

        EXPECT_EQ(LogLines(),
                  (std::vector<std::string>{LoadingLine(c.path), ErrorLine(c.error, c.path)}));
        ExpectBinds(texture);
        EXPECT_NE(texture.GetData(), nullptr);
        EXPECT_LE(texture.info.Width * texture.info.Height, 1u);
    }
}

TEST_F(TextureTest, BindSwitchesCoordinateGenerationOffAndLeavesTexturingAsItWas)
{
    WriteBmp("one.bmp", 1, 1, {red});
    ESDevILTexture texture;
    texture.Load("./one.bmp");

    for (const bool texturing : {false, true}) {
        SCOPED_TRACE(texturing ? "2D texturing on" : "2D texturing off");
        // The load may have left the texture bound. Unbinding it first makes sure that ExpectBinds
        // sees the work of Bind.
        glBindTexture(GL_TEXTURE_2D, 0);
        // Switched on again in each round, because the Bind of the round before has switched both
        // off.
        glEnable(GL_TEXTURE_GEN_S);
        glEnable(GL_TEXTURE_GEN_T);
        texturing ? glEnable(GL_TEXTURE_2D) : glDisable(GL_TEXTURE_2D);

        ExpectBinds(texture);
        EXPECT_FALSE(glIsEnabled(GL_TEXTURE_GEN_S));
        EXPECT_FALSE(glIsEnabled(GL_TEXTURE_GEN_T));
        EXPECT_EQ(glIsEnabled(GL_TEXTURE_2D), texturing ? GL_TRUE : GL_FALSE);
    }
    // The context outlives this test, and the last round leaves texturing on.
    glDisable(GL_TEXTURE_2D);
}

// 259 characters is the longest path taken and 260 the first refused. No such file exists, so the
// shorter path fails too, but with the error for a file that cannot be opened and with its path
// kept.
TEST_F(TextureTest, RefusesPathsThatDoNotFitAndKeepsEveryLogLineWhole)
{
    constexpr size_t longestLine = 1023;
    const std::string tooLong = "path too long";
    const std::string couldNotOpen = iluErrorString(IL_COULD_NOT_OPEN_FILE);
    struct Case {
        size_t length;
        bool refused;
    };
    for (const Case& c : {Case{259, false}, Case{260, true}, Case{5000, true}}) {
        SCOPED_TRACE("path of " + std::to_string(c.length) + " characters");
        ScopedWorkDir freshLog;
        // "./" and ".bmp" make up the 6 characters taken off: a length of 259 has 253 times 'p' in
        // between.
        const std::string path = "./" + std::string(c.length - 6, 'p') + ".bmp";

        ESDevILTexture texture;
        texture.Load(path.c_str());

        const std::vector<std::string> lines = LogLines();
        ASSERT_EQ(lines.size(), 2u);
        for (const std::string& line : lines) {
            EXPECT_LE(line.size(), longestLine);
            EXPECT_EQ(line.substr(line.size() - 2), "\r\n");
        }
        // Paths of 259 and 260 characters fit into a log line and are compared whole. One of 5000
        // cannot, so only the prefix and the first 900 characters of the path are compared, 925
        // characters at most, and the cut may fall anywhere after that.
        if (c.length < longestLine - 100) {
            EXPECT_EQ(lines[0], LoadingLine(path));
            EXPECT_EQ(lines[1], ErrorLine(c.refused ? tooLong : couldNotOpen, path));
        } else {
            const std::string loadingStart = "ESDevILTexture: Loading->" + path.substr(0, 900);
            const std::string errorStart = "ERROR: " + tooLong + " " + path.substr(0, 900);
            EXPECT_EQ(lines[0].substr(0, loadingStart.size()), loadingStart);
            EXPECT_EQ(lines[1].substr(0, errorStart.size()), errorStart);
        }
        EXPECT_EQ(std::string(texture.path), c.refused ? "" : path);
        ExpectBinds(texture);
    }
}

TEST_F(TextureTest, ATextureNeverLoadedIsDestroyedWithoutTouchingOtherImages)
{
    WriteBmp("one.bmp", 1, 1, {red});
    ESDevILTexture loaded;
    loaded.Load("./one.bmp");
    {
        // Destroyed at the end of this block, while the loaded image still exists and could be hit
        // by a wrong delete.
        ESDevILTexture neverLoaded;
        EXPECT_EQ(neverLoaded.imageId, 0u);
        EXPECT_EQ(neverLoaded.texId, 0u);
        EXPECT_EQ(neverLoaded.mask, nullptr);
    }
    EXPECT_TRUE(ilIsImage(loaded.imageId));
    EXPECT_EQ(PixelsOf(loaded.GetData(), 1), std::vector<Rgba>{red});
}

TEST_F(TextureTest, ReleasingThePixelsFreesOnlyTheDevILImageAndKeepsTheTexture)
{
    const std::vector<Rgba> rows = {red, green, blue, white};
    WriteBmp("rows.bmp", 2, 2, rows);
    WriteBmp("one.bmp", 1, 1, {red});
    ESDevILTexture kept;
    kept.Load("./one.bmp");
    {
        ESDevILTexture released;
        released.Load("./rows.bmp");
        // Both ids are copied before the release, so the checks do not depend on what it does to
        // the members.
        const ILuint image = released.imageId;
        const unsigned int texture = released.texId;

        released.ReleasePixels();

        EXPECT_FALSE(ilIsImage(image));
        EXPECT_EQ(released.GetData(), nullptr);
        EXPECT_EQ(released.data, nullptr);
        EXPECT_EQ(released.texId, texture);
        EXPECT_EQ(released.info.Width, 2u);
        EXPECT_EQ(ReadTexture(released.texId).pixels, rows);
        ExpectBinds(released);
    }
    // By now the destructor has run as well, on a texture whose image was already gone.
    EXPECT_TRUE(ilIsImage(kept.imageId)) << "releasing, then destroying, frees no other image";
    EXPECT_EQ(PixelsOf(kept.GetData(), 1), std::vector<Rgba>{red});
}

}  // namespace
