// Whole frames of the show rendered into the back buffer and read back as a viewer sees them.
#include <GL/glew.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <vector>

#include "intro/caption_math.h"
#include "intro/intro_scene.h"
#include "intro/loading_sequence.h"
#include "intro/show_gl.h"
#include "platform/window.h"
#include "tests/gfx/texture_readback.h"
#include "tests/support/gl_test_window.h"
#include "tests/support/scoped_work_dir.h"

namespace {

constexpr int screenWidth = 800;
constexpr int screenHeight = 600;
// tan 65 degrees: the half-extent of the 130-degree view per unit of distance.
const double halfExtentPerUnit = std::tan(65.0 * M_PI / 180.0);

struct Rgb {
    int r, g, b;
    bool IsWhite() const { return r == 255 && g == 255 && b == 255; }
    bool IsGrey(int tolerance) const
    {
        return std::abs(r - g) <= tolerance && std::abs(g - b) <= tolerance;
    }
    int Brightest() const { return std::max({r, g, b}); }
};

// Pixels as glReadPixels gives them: row 0 at the bottom of the screen.
class Screen {
public:
    Screen() : bytes(3 * screenWidth * screenHeight) {}
    Rgb At(int x, int y) const
    {
        const unsigned char* p = &bytes[3 * (y * screenWidth + x)];
        return {p[0], p[1], p[2]};
    }
    std::vector<unsigned char> bytes;
};

struct PixelBox {
    int left = screenWidth, right = -1, bottom = screenHeight, top = -1;
    void Add(int x, int y)
    {
        left = std::min(left, x);
        right = std::max(right, x);
        bottom = std::min(bottom, y);
        top = std::max(top, y);
    }
    bool Contains(int x, int y) const { return x >= left && x <= right && y >= bottom && y <= top; }
};

// Screen column of a point x units sideways at the given distance in front of the eye, and its row.
double ScreenX(double x, double distance)
{
    return screenWidth * 0.5 * (1.0 + x / (distance * halfExtentPerUnit));
}
double ScreenY(double y, double distance)
{
    return screenHeight * 0.5 * (1.0 + y / (distance * halfExtentPerUnit));
}

class IntroFrameTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        const std::filesystem::path data = std::filesystem::absolute("data");
        workDir = std::make_unique<ScopedWorkDir>();
        std::filesystem::create_directory_symlink(data, "data");
        windowOpen = OpenTestWindow();
        if (!windowOpen)
            return;
        SetUpShowGl();
        RunLoadingSequence(pictures);
        // The warm-up frame compiles the box with the texture coordinates 0 to 1.
        glPushAttrib(GL_ALL_ATTRIB_BITS);
        scene.Render(FrameInputs{});
        glPopAttrib();
    }

    static void TearDownTestSuite() { workDir.reset(); }

    void SetUp() override { ASSERT_TRUE(windowOpen) << "no display: run the suite under Xvfb"; }

    // Draws one frame as the frame loop does and reads back what the window would show.
    static Screen RenderAt(float t, float streamLevel)
    {
        FrameInputs frame;
        frame.time = t;
        frame.level = streamLevel;
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glEnable(GL_DEPTH_TEST);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        scene.Render(frame);
        Screen screen;
        glReadBuffer(GL_BACK);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, screenWidth, screenHeight, GL_RGB, GL_UNSIGNED_BYTE,
                     screen.bytes.data());
        return screen;
    }

    // Where slot 0's caption has non-key pixels, mapped onto the screen with the caption at rest.
    static PixelBox RestingCaptionContent()
    {
        // Loading keeps no copy of the mask's pixels outside GL, so they are read from there.
        const TextureImage mask = ReadTexture(pictures.captionSlots[0].mask->texId);
        const int width = mask.width, height = mask.height;
        PixelBox texels;
        for (int row = 0; row < height; ++row)
            for (int column = 0; column < width; ++column)
                if (mask.pixels[row * width + column].r == 0)
                    texels.Add(column, row);
        // The quad spans -2.5 to 2.5 across and 0 to 5 upward, 2 units in front of the eye.
        PixelBox onScreen;
        onScreen.left = int(ScreenX(-2.5 + 5.0 * texels.left / width, 2.0));
        onScreen.right = int(ScreenX(-2.5 + 5.0 * (texels.right + 1) / width, 2.0));
        onScreen.bottom = int(ScreenY(5.0 * texels.bottom / height, 2.0));
        onScreen.top =
            std::min(screenHeight - 1, int(ScreenY(5.0 * (texels.top + 1) / height, 2.0)));
        return onScreen;
    }

    static std::unique_ptr<ScopedWorkDir> workDir;
    static bool windowOpen;
    static IntroPictures pictures;
    static IntroScene scene;
};

std::unique_ptr<ScopedWorkDir> IntroFrameTest::workDir;
bool IntroFrameTest::windowOpen = false;
IntroPictures IntroFrameTest::pictures;
IntroScene IntroFrameTest::scene(IntroFrameTest::pictures);

// The resting caption square: 20.9 % to 79.1 % of the width, from the centre line up past the top.
const PixelBox captionSquare = {int(ScreenX(-2.5, 2.0)), int(ScreenX(2.5, 2.0)) + 1,
                                screenHeight / 2, screenHeight - 1};

TEST_F(IntroFrameTest, SilentStartShowsOnlyTheCaptionOnWhite)
{
    // At t = 0 the start-up factor makes every column transparent; silence leaves points white.
    const Screen screen = RenderAt(0.0f, 0.0f);
    int nonWhiteOutside = 0, nonWhiteInside = 0;
    for (int y = 0; y < screenHeight; ++y)
        for (int x = 0; x < screenWidth; ++x) {
            const bool white = screen.At(x, y).IsWhite();
            if (captionSquare.Contains(x, y))
                nonWhiteInside += !white;
            else
                nonWhiteOutside += !white;
        }
    EXPECT_EQ(nonWhiteOutside, 0);
    EXPECT_GT(nonWhiteInside, 1000);
}

TEST_F(IntroFrameTest, CaptionAtRestLiesWhereItsPictureMapsOntoTheUpperMiddle)
{
    const Screen screen = RenderAt(0.0f, 0.0f);
    PixelBox drawn;
    for (int y = 0; y < screenHeight; ++y)
        for (int x = 0; x < screenWidth; ++x)
            if (!screen.At(x, y).IsWhite())
                drawn.Add(x, y);
    const PixelBox expected = RestingCaptionContent();
    constexpr int slack = 3;
    EXPECT_NEAR(drawn.left, expected.left, slack);
    EXPECT_NEAR(drawn.right, expected.right, slack);
    EXPECT_NEAR(drawn.bottom, expected.bottom, slack);
    EXPECT_NEAR(drawn.top, expected.top, slack);
    EXPECT_GE(drawn.left, captionSquare.left);
    EXPECT_LE(drawn.right, captionSquare.right);
    EXPECT_GE(drawn.bottom, captionSquare.bottom);
}

TEST_F(IntroFrameTest, PointBandShowsAtFullLevelAndVanishesInSilence)
{
    // At 5 pi / 2 seconds the tangent throws a swaying caption far off the screen.
    const float captionAway = 7.853982f;
    const int aboveTheGrid = int(ScreenY(4.0, 5.0)) - 10;

    // Full level flashes the frame to one grey; the points show against it.
    const Screen loud = RenderAt(captionAway, 1.0f);
    const Rgb background = loud.At(screenWidth / 2, screenHeight - 10);
    PixelBox points;
    int pointPixels = 0;
    for (int y = aboveTheGrid; y < screenHeight; ++y)
        for (int x = 0; x < screenWidth; ++x) {
            const Rgb pixel = loud.At(x, y);
            if (pixel.r != background.r || pixel.g != background.g || pixel.b != background.b) {
                points.Add(x, y);
                ++pointPixels;
            }
        }
    // The band: x from -10 to 10 and y from 4 to 8, 5 units in front of the eye.
    constexpr int slack = 2;
    EXPECT_NEAR(points.left, ScreenX(-10.0, 5.0), slack);
    EXPECT_NEAR(points.right, ScreenX(10.0, 5.0), slack);
    EXPECT_NEAR(points.bottom, ScreenY(4.0, 5.0), slack);
    EXPECT_NEAR(points.top, ScreenY(8.0, 5.0), slack);
    EXPECT_GT(pointPixels, 1000);

    // In silence the caption rests in the middle; beside it the band's rows stay white.
    const Screen quiet = RenderAt(captionAway, 0.0f);
    int nonWhite = 0;
    for (int y = aboveTheGrid; y < screenHeight; ++y)
        for (int x = 0; x < screenWidth; ++x)
            nonWhite += !captionSquare.Contains(x, y) && !quiet.At(x, y).IsWhite();
    EXPECT_EQ(nonWhite, 0);
}

// A picture drawn twice as tall draws each point twice as wide and tall, so it looks the same.
TEST_F(IntroFrameTest, PointsGrowWithThePixelScale)
{
    const float captionAway = 7.853982f;
    const int aboveTheGrid = int(ScreenY(4.0, 5.0)) - 10;
    auto pointPixels = [&](float pixelScale) {
        scene.SetPixelScale(pixelScale);
        const Screen loud = RenderAt(captionAway, 1.0f);
        const Rgb background = loud.At(screenWidth / 2, screenHeight - 10);
        int count = 0;
        for (int y = aboveTheGrid; y < screenHeight; ++y)
            for (int x = 0; x < screenWidth; ++x) {
                const Rgb pixel = loud.At(x, y);
                count += pixel.r != background.r || pixel.g != background.g ||
                         pixel.b != background.b;
            }
        return count;
    };
    const int shown = pointPixels(1.0f);
    const int doubled = pointPixels(2.0f);
    scene.SetPixelScale(1.0f);
    // Points about 9 pixels apart across and 7 up do not touch even at 4 x 4 pixels.
    EXPECT_GT(shown, 1000);
    EXPECT_NEAR(double(doubled) / shown, 4.0, 0.2);
}

TEST_F(IntroFrameTest, LoudFramesFlashAndShowTheCaptionAsASilhouette)
{
    const struct {
        float streamLevel;
        bool flash;
        bool colours;
    } cases[] = {
        {0.5f, false, true},
        {0.9f, false, false},  // exactly 0.9: neither the flash nor the colour pass
        {0.95f, true, false},
        {1.2f, false, true},  // above 1.0 counts as the quiet 0.1
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "stream level " << c.streamLevel);
        const Screen screen = RenderAt(0.0f, c.streamLevel);
        // The top left corner lies outside the band and the caption; only the flash changes it,
        // to the light grey that the squared corner colour of the grey texture gives on white.
        const Rgb corner = screen.At(5, screenHeight - 5);
        EXPECT_TRUE(corner.IsGrey(0));
        EXPECT_EQ(!corner.IsWhite(), c.flash);
        if (c.flash) {
            EXPECT_GE(corner.r, 230) << "a flash should read as a bright wash";
        }

        int coloured = 0, black = 0;
        PixelBox blackBox;
        for (int y = 0; y < screenHeight; ++y)
            for (int x = 0; x < screenWidth; ++x) {
                const Rgb pixel = screen.At(x, y);
                coloured += !pixel.IsGrey(10);
                if (pixel.Brightest() == 0) {
                    ++black;
                    blackBox.Add(x, y);
                }
            }
        EXPECT_EQ(coloured > 1000, c.colours) << coloured << " coloured pixels";
        if (!c.colours) {
            // The silhouette: the caption's shape in black, raised by the level, inside its square.
            EXPECT_GT(black, 5000);
            EXPECT_GE(blackBox.left, captionSquare.left);
            EXPECT_LE(blackBox.right, captionSquare.right);
            EXPECT_GE(blackBox.bottom, int(ScreenY(c.streamLevel, 2.0)));
        }
    }
}

TEST_F(IntroFrameTest, EveryCaptionStaysWholeOnScreenAtItsHighestSway)
{
    // At whole turns of 2 pi seconds the caption does not sway sideways and rises by the full
    // level; a level of 1.0 is the highest that is not drawn as near silence. One such time falls
    // within the showing of each of the fifteen captions. At that level the caption shows as a
    // black silhouette over the bright flash, so its black pixels are its whole shape.
    for (int turn = 1; turn <= 15; ++turn) {
        const float t = float(2.0 * M_PI * turn);
        ASSERT_EQ(CaptionIndex(t), turn - 1) << "t = " << t;
        SCOPED_TRACE(testing::Message() << "caption slot " << turn - 1 << " at t = " << t);
        const Screen screen = RenderAt(t, 1.0f);
        PixelBox black;
        int blackPixels = 0;
        for (int y = 0; y < screenHeight; ++y)
            for (int x = 0; x < screenWidth; ++x)
                if (screen.At(x, y).Brightest() == 0) {
                    black.Add(x, y);
                    ++blackPixels;
                }
        EXPECT_GT(blackPixels, 5000);
        EXPECT_LT(black.top, screenHeight - 1) << "the caption's top is cut off";
        EXPECT_GT(black.left, 0);
        EXPECT_LT(black.right, screenWidth - 1);
    }
}

TEST_F(IntroFrameTest, GridIsInvisibleAtTimeZeroAndShowsLater)
{
    const auto nonWhiteBelowCentre = [](const Screen& screen) {
        int count = 0;
        for (int y = 0; y < screenHeight / 2; ++y)
            for (int x = 0; x < screenWidth; ++x)
                count += !screen.At(x, y).IsWhite();
        return count;
    };
    for (float streamLevel : {0.0f, 0.5f, 0.85f})
        EXPECT_EQ(nonWhiteBelowCentre(RenderAt(0.0f, streamLevel)), 0)
            << "stream level " << streamLevel;
    EXPECT_GT(nonWhiteBelowCentre(RenderAt(15.0f, 0.5f)), screenWidth * screenHeight / 4);
}

TEST_F(IntroFrameTest, GridRecedesAfter95SecondsAndIsGoneBy107)
{
    const auto drawnBox = [](const Screen& screen, int& count) {
        PixelBox box;
        count = 0;
        for (int y = 0; y < screenHeight; ++y)
            for (int x = 0; x < screenWidth; ++x)
                if (!screen.At(x, y).IsWhite()) {
                    box.Add(x, y);
                    ++count;
                }
        return box;
    };
    // At 95 s exactly: no pull-back yet, no caption any more, and the points have faded to white.
    int countAt95 = 0;
    const PixelBox at95 = drawnBox(RenderAt(95.0f, 0.5f), countAt95);
    EXPECT_EQ(at95.left, 0);
    EXPECT_EQ(at95.right, screenWidth - 1);
    EXPECT_EQ(at95.bottom, 0);
    EXPECT_LT(at95.top, screenHeight / 2 + 100);

    // 50 units farther away five seconds later, the grid is a small patch around the centre.
    int countAt100 = 0;
    const PixelBox at100 = drawnBox(RenderAt(100.0f, 0.5f), countAt100);
    EXPECT_GT(at100.left, 20);
    EXPECT_LT(at100.right, screenWidth - 20);
    EXPECT_GT(at100.bottom, screenHeight / 4);
    EXPECT_LT(at100.top, screenHeight * 2 / 3);
    EXPECT_LT(countAt100, countAt95 / 3);

    // By the last frame every cell has faded to full transparency.
    int countAt107 = 0;
    drawnBox(RenderAt(107.0f, 0.5f), countAt107);
    EXPECT_EQ(countAt107, 0);
}

// Past the end the frame keeps its clear: not even the camera is loaded. Ending the show is the
// frame pass's business, so the window stays open.
TEST_F(IntroFrameTest, PastTheEndNothingIsDrawnAndTheWindowStaysOpen)
{
    auto modelViewIsIdentity = [] {
        GLfloat matrix[16];
        glGetFloatv(GL_MODELVIEW_MATRIX, matrix);
        for (int i = 0; i < 16; ++i)
            if (matrix[i] != (i % 5 == 0 ? 1.0f : 0.0f))
                return false;
        return true;
    };
    glLoadIdentity();
    RenderAt(107.0f, 0.5f);
    EXPECT_FALSE(modelViewIsIdentity()) << "the last frame loads the camera";

    glLoadIdentity();
    RenderAt(std::nextafter(107.0f, 108.0f), 0.5f);
    EXPECT_TRUE(modelViewIsIdentity());
    EXPECT_NE(glfw2::GetWindowParam(glfw2::OPENED), 0);
}

}  // namespace
