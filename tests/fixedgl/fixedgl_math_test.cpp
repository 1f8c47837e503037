// The GL layer's arithmetic without a GL context: matrices as GL and GLU define them, and
// mipmap levels averaged as GLU averages them.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "fixedgl/matrix_math.h"
#include "fixedgl/mipmap_math.h"

namespace {

using namespace fixedgl;

struct Point {
    float x, y, z;
};

// The cases fix the multiplication order. With the scale first, (1, 1, 1) becomes (2, 3, 4) and
// then (3, 5, 7); the other order would give (4, 9, 16). The axis of length 2 must be normalized,
// or the quarter turn would not land on (0, 1, 0).
TEST(FixedGlMatrixMath, TransformsMapPointsAsGlDefinesThem)
{
    // The camera's 130 degrees are the full vertical angle, so the scale is the cotangent of half
    // of it, about 0.466. For the point at z = -2, clip w is 2 and clip z about 1.8.
    const double cotangent65 = 1.0 / std::tan(65.0 * M_PI / 180.0);
    const struct {
        const char* what;
        Matrix matrix;
        Point in;
        float clip[4];
        // clang-format off
    } cases[] = {
        {"translate then scale: the scale acts first",
         Multiply(TranslationMatrix(1, 2, 3), ScaleMatrix(2, 3, 4)), {1, 1, 1}, {3, 5, 7, 1}},
        {"a quarter turn about an axis of length 2", RotationMatrix(90, 0, 0, 2), {1, 0, 0},
         {0, 1, 0, 1}},
        {"a zero axis turns nothing", RotationMatrix(45, 0, 0, 0), {1, 2, 3}, {1, 2, 3, 1}},
        {"the show's camera two units in front of the eye",
         PerspectiveMatrix(130, 1, 0.10000000149011612, 2000), {1, 1, -2},
         {float(cotangent65), float(cotangent65),
          float(2.0 * 2000.10000000149 / 1999.89999999851 -
                2.0 * 0.10000000149011612 * 2000.0 / 1999.89999999851),
          2}},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        float clip[4];
        TransformPoint(c.matrix, c.in.x, c.in.y, c.in.z, clip);
        // The tolerance is absolute: near 7, the largest value here, it allows about two steps of
        // float rounding.
        for (int i = 0; i < 4; ++i)
            EXPECT_NEAR(clip[i], c.clip[i], 1e-6) << "component " << i;
    }
}

TEST(FixedGlMatrixMath, PerspectivesThatWouldDivideByZeroAreLeftOut)
{
    // Each refused call makes one divisor zero: the aspect, far minus near (5 - 5), or the tangent
    // of half the angle.
    EXPECT_TRUE(HasPerspective(130, 1, 0.1, 2000));
    EXPECT_FALSE(HasPerspective(130, 0, 0.1, 2000));
    EXPECT_FALSE(HasPerspective(130, 1, 5, 5));
    EXPECT_FALSE(HasPerspective(0, 1, 0.1, 2000));
}

TEST(FixedGlMipmapMath, HalvingAveragesAsGluDoes)
{
    // Four pixels are averaged to the nearest, as (sum + 2) / 4: a sum of 1 gives 0, 3 gives 1,
    // and 1019 gives 255 without overflowing a byte. Two pixels are truncated instead: (1 + 2) / 2
    // gives 1 and (200 + 255) / 2 gives 227. In the 4 x 2 case the left block is 10, 20, 50, 60,
    // whose mean is 35.
    const struct {
        const char* what;
        int width, height;
        std::vector<unsigned char> pixels;  // one channel shown, all four alike
        std::vector<unsigned char> half;
    } cases[] = {
        {"2 x 2 rounds the mean half up: 1/4 to 0", 2, 2, {0, 0, 0, 1}, {0}},
        {"2 x 2 rounds the mean: 3/4 to 1", 2, 2, {1, 1, 1, 0}, {1}},
        {"2 x 2 at the top of the range", 2, 2, {255, 255, 255, 254}, {255}},
        {"4 x 2 takes each 2 x 2 block", 4, 2, {10, 20, 30, 40, 50, 60, 70, 80}, {35, 55}},
        {"a row alone truncates the mean of two", 2, 1, {1, 2}, {1}},
        {"a column alone too", 1, 2, {200, 255}, {227}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<unsigned char> rgba;
        for (unsigned char value : c.pixels)
            rgba.insert(rgba.end(), rgbaBytes, value);
        const std::vector<unsigned char> half = HalveRgbaImage(rgba, c.width, c.height);
        // A wrong size must stop the test here, because the loop below indexes c.half by the size
        // of the result.
        ASSERT_EQ(half.size(), c.half.size() * rgbaBytes);
        for (std::size_t i = 0; i < half.size(); ++i)
            EXPECT_EQ(half[i], c.half[i / rgbaBytes]) << "byte " << i;
    }
    // A side of 1 stays 1, so a long picture can go on halving its other side.
    EXPECT_EQ(HalvedSide(1), 1);
    EXPECT_EQ(HalvedSide(512), 256);
    EXPECT_TRUE(IsPowerOfTwo(1));
    EXPECT_FALSE(IsPowerOfTwo(600));
    // Zero needs its own case: the usual n & (n - 1) test alone would accept it.
    EXPECT_FALSE(IsPowerOfTwo(0));
}

}  // namespace
