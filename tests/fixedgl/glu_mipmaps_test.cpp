// The layer's mipmap levels against the desktop's GLU: the same picture uploaded through
// gluBuild2DMipmaps, every level read back and compared with the layer's own halving.
#include <GL/glew.h>
#include <GL/glu.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "fixedgl/mipmap_math.h"
#include "tests/support/gl_test_window.h"

namespace {

using fixedgl::HalveRgbaImage;
using fixedgl::HalvedSide;
using fixedgl::rgbaBytes;

// Bytes that make every rounding case turn up: a small linear congruential sequence.
std::vector<unsigned char> NoisyPicture(int width, int height)
{
    std::vector<unsigned char> pixels(std::size_t(width) * height * rgbaBytes);
    // The fixed start gives the same bytes on each run, so a mismatch can be repeated.
    uint32_t state = 12345;
    for (unsigned char& byte : pixels) {
        // Unsigned arithmetic wraps modulo 2^32, which the sequence relies on. The top byte is
        // taken because the low bits of such a generator repeat after short periods.
        state = state * 1664525u + 1013904223u;
        byte = static_cast<unsigned char>(state >> 24);
    }
    return pixels;
}

TEST(FixedGlMipmaps, EveryLevelEqualsGlus)
{
    ASSERT_TRUE(OpenTestWindow()) << "no display: run the suite under Xvfb";
    // Sides are powers of two, so GLU uploads level 0 without rescaling it. The oblong sizes also
    // reach the averages of two: 32 x 8 comes down to 4 x 1, a lone row, and 4 x 16 to 1 x 4, a
    // lone column.
    for (const auto& size : {std::pair{64, 64}, std::pair{32, 8}, std::pair{4, 16}}) {
        int width = size.first, height = size.second;
        SCOPED_TRACE(testing::Message() << width << " x " << height);
        std::vector<unsigned char> expected = NoisyPicture(width, height);
        GLuint texture = 0;
        glGenTextures(1, &texture);
        glBindTexture(GL_TEXTURE_2D, texture);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        ASSERT_EQ(gluBuild2DMipmaps(GL_TEXTURE_2D, GL_RGBA8, width, height, GL_RGBA,
                                    GL_UNSIGNED_BYTE, expected.data()),
                  0);
        for (int level = 0;; ++level) {
            // glGetTexImage does not check the buffer's size, so it is taken from expected, which
            // already has this level's dimensions.
            std::vector<unsigned char> uploaded(expected.size());
            glGetTexImage(GL_TEXTURE_2D, level, GL_RGBA, GL_UNSIGNED_BYTE, uploaded.data());
            // Level 0 checks that the upload itself came through unchanged; later levels check the
            // halving.
            ASSERT_EQ(uploaded, expected) << "level " << level;
            if (width == 1 && height == 1)
                break;
            // The halving needs the current sides, so they shrink only afterwards. Each level is
            // made from the one just found equal to GLU's, so a mismatch points at a single step.
            expected = HalveRgbaImage(expected, width, height);
            width = HalvedSide(width);
            height = HalvedSide(height);
        }
        glDeleteTextures(1, &texture);
    }
}

}  // namespace
