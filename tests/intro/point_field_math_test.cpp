// The backdrop's grey levels: invisible in silence, full grey scale at full level, white at 94 s.
#include "intro/point_field_math.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace {

struct GreyRange {
    float darkest = 1e9f, brightest = -1e9f;
};

GreyRange BandRange(float t, float level)
{
    GreyRange range;
    for (int row = 0; row < pointRowCount; ++row) {
        const float rowPhase = PointRowPhase(row, t);
        for (int column = 0; column < pointColumnCount; ++column) {
            const float grey = PointGrey(rowPhase, row, column, t, level);
            range.darkest = std::min(range.darkest, grey);
            range.brightest = std::max(range.brightest, grey);
        }
    }
    return range;
}

TEST(PointGrey, SilenceLeavesTheBandWhiteUntilTheFade)
{
    for (float t : {0.0f, 0.1f, 33.3f, 90.0f}) {
        const GreyRange range = BandRange(t, 0.0f);
        EXPECT_EQ(range.darkest, 1.0f) << "t = " << t;
        EXPECT_EQ(range.brightest, 1.0f) << "t = " << t;
    }
}

TEST(PointGrey, FullLevelSpansTheGreyScale)
{
    const GreyRange range = BandRange(30.0f, 1.0f);
    EXPECT_LT(range.darkest, 0.02f);
    EXPECT_GT(range.brightest, 1.98f);
    EXPECT_GE(range.darkest, 0.0f);
}

TEST(PointGrey, BrightensByAQuarterPerSecondFrom90)
{
    // The silent band shows the shift alone; at full level the darkest point is lifted by it too.
    const struct {
        float t;
        float silentGrey;
        float darkestAtFullLevel;
    } cases[] = {{90.0f, 1.0f, 0.0f}, {92.0f, 1.5f, 0.5f}, {94.0f, 2.0f, 1.0f}};
    for (const auto& c : cases) {
        const GreyRange silent = BandRange(c.t, 0.0f);
        EXPECT_EQ(silent.darkest, c.silentGrey) << "t = " << c.t;
        EXPECT_EQ(silent.brightest, c.silentGrey) << "t = " << c.t;
        const GreyRange loud = BandRange(c.t, 1.0f);
        EXPECT_GE(loud.darkest, c.darkestAtFullLevel) << "t = " << c.t;
        EXPECT_LT(loud.darkest, c.darkestAtFullLevel + 0.1f) << "t = " << c.t;
    }
}

TEST(PointGrey, FirstRowAndColumnDoNotSwing)
{
    // Along row 0 and column 0 the cosine factor is 1, so the grey is 1 - L * sin(ring phase)
    // there; the two edges see the same ring phase at the same distance from the corner.
    for (int k : {1, 5, 16}) {
        const float t = 12.5f;
        const float alongRow = PointGrey(PointRowPhase(0, t), 0, k, t, 1.0f);
        const float alongColumn = PointGrey(PointRowPhase(k, t), k, 0, t, 1.0f);
        EXPECT_NEAR(alongRow, alongColumn, 1e-5f) << "k = " << k;
    }
}

}  // namespace
