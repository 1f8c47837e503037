// The column grid's numbers: start-up factor, colour phases, heights, waves and the logo lookup.
#include "intro/column_grid_math.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

namespace {

// Compares the grid's functions with numbers worked out by hand, each test standing alone without
// shared state. Time, level, row and column go in as plain arguments. The values chain as follows:
// GridRowPhase feeds CellWave, and the wave it returns goes into CellHeight. The start-up factors
// below fit 0.1 * t / (t - 1) before 5 seconds and t / 10 from then on, which is why the value
// jumps from about 0.125 to 0.5 there.
TEST(StartupFactor, FallsFromItsPoleThenRisesLinearlyFrom5Seconds)
{
    const struct {
        float t;
        float k;
        // clang-format off
    } cases[] = {
        {0.0f, 0.0f},
        {0.1f, -0.0111111f},
        {1.1f, 1.1f},
        {2.0f, 0.2f},
        {4.999f, 0.1250063f},
        {5.0f, 0.5f},
        {10.0f, 1.0f},
    };
    // clang-format on
    for (const auto& c : cases)
        EXPECT_NEAR(StartupFactor(c.t), c.k, 1e-6f) << "t = " << c.t;
    // Factors that are exact decimals come out exactly after the rounding to a 32-bit float.
    EXPECT_EQ(StartupFactor(2.0f), 0.2f);
    EXPECT_EQ(StartupFactor(5.0f), 0.5f);
}

// Dividing by t - 1 has no finite result at t = 1. The next float above is 1 + 2^-23, where the
// factor is about 839000; the float just below gives a large negative one, so the sign shows which
// side was taken.
TEST(StartupFactor, PoleInstantIsDrawnAsTheNextTimeAboveIt)
{
    const float pole = StartupFactor(1.0f);
    EXPECT_TRUE(std::isfinite(pole));
    EXPECT_EQ(pole, StartupFactor(std::nextafter(1.0f, 2.0f)));
    EXPECT_GT(pole, 1e5f);
    EXPECT_LT(StartupFactor(std::nextafter(1.0f, 0.0f)), -1e5f);
}

TEST(CellColour, FollowsTheThreePhases)
{
    // About 0.889313, the value the LogoBrightness test expects for red 255.
    const float brightest = 0.5f + 255 * 0.0015267176f;
    // Comes to 1.7775. Alpha is not limited to 1 here, nor to 0 from below, so the expected values
    // keep such results as they are.
    const float alphaWave79 =
        0.05f * 79 * 0.5f * 0.9f;  // the alpha wave of column 79 with a cell wave of 0.5
    const float k999 = 0.999f;     // the start-up factor at 9.99 s
    const float late = 106.8f;
    const float sinceFade = late - 105.0f;  // seconds since the fade began, exact for a 32-bit t
    const struct {
        float t;
        unsigned char red;
        int column;
        float wave;
        float grey, alpha;
    } cases[] = {
        // Start-up: logo cells take the start-up factor for grey and scale their alpha by it.
        {9.99f, 255, 0, 0.3f, k999, 0.5f * k999},
        {9.99f, 0, 79, 0.5f, 0.1f, alphaWave79 * k999},
        // Steady, from 10 s up to and including 105 s.
        {10.0f, 255, 79, 0.5f, brightest, alphaWave79 + 0.5f},
        {10.0f, 0, 0, 0.5f, 0.1f, 0.0f},
        {105.0f, 1, 40, -0.25f, 0.5015267f, 0.05f},
        {105.0f, 0, 79, 0.5f, 0.1f, alphaWave79},
        // Fade-out: logo cells whiten, everything turns transparent.
        {105.5f, 255, 79, 0.5f, brightest + 0.5f, alphaWave79 + 0.5f - (brightest + 0.5f)},
        {105.5f, 0, 40, 0.5f, 0.225f, 0.4f},
        {late, 255, 79, 0.5f, brightest + sinceFade, alphaWave79 + 0.5f - (brightest + sinceFade)},
        {late, 0, 79, 0.5f, 0.1f + 0.25f * sinceFade, alphaWave79 - sinceFade},
    };
    for (const auto& c : cases) {
        const CellColour colour = CellColourAt(c.t, c.red, c.column, c.wave);
        // Red is converted to int for the message, since an unsigned char would be printed as a
        // character.
        EXPECT_NEAR(colour.grey, c.grey, 2e-6f) << "t = " << c.t << ", red = " << int(c.red);
        EXPECT_NEAR(colour.alpha, c.alpha, 2e-6f) << "t = " << c.t << ", red = " << int(c.red);
    }
}

// At 105.5 s the dimmest logo cell has 0.5015 + 0.5, just over 1. At 106.8 s, 1.8 seconds into the
// fade, a cell outside the logo in column 79 with wave 0.5 has 1.7775 - 1.8 = -0.0225, and the
// dimmest logo cell there has 2.2775 - 0.5015 - 1.8 = -0.024. Both margins are small: a slower
// fade or a larger wave would leave cells visible.
TEST(CellColour, FadeOutWhitensLogoCellsAndClearsEveryCellBy106Point8)
{
    for (unsigned char red : {1, 128, 255}) {
        EXPECT_GE(CellColourAt(105.5f, red, 40, 0.0f).grey, 1.0f) << "red = " << int(red);
        for (int column = 0; column < gridSize; ++column)
            for (float wave : {-0.5f, 0.0f, 0.5f}) {
                EXPECT_LE(CellColourAt(106.8f, red, column, wave).alpha, 0.0f);
                EXPECT_LE(CellColourAt(106.8f, 0, column, wave).alpha, 0.0f);
            }
    }
}

// At t = 0 the start-up factor is 0 and scales every alpha, so the comparison can be exact.
TEST(CellColour, EveryCellIsTransparentInTheWarmUpFrame)
{
    for (unsigned char red : {0, 1, 255})
        for (int column : {0, 40, 79})
            EXPECT_EQ(CellColourAt(0.0f, red, column, 0.5f).alpha, 0.0f);
}

// Adds red * 0.0015267 to 0.5. Red 0 is not tried, as it stands for a cell outside the logo.
TEST(LogoBrightness, SpansAboutHalfToNineTenths)
{
    EXPECT_NEAR(LogoBrightness(1), 0.5015267f, 1e-7f);
    EXPECT_NEAR(LogoBrightness(255), 0.8893130f, 1e-7f);
}

TEST(CellHeight, RestsAt0Point3And0Point01AndRipplesWithTheLevel)
{
    // With a level of 0 the wave of 0.4 must have no effect, and the resting height comes out
    // exactly.
    EXPECT_EQ(CellHeight(255, 0.4f, 0.0f), 0.3f);
    EXPECT_EQ(CellHeight(0, 0.4f, 0.0f), 0.01f);

    // Each pair starts the wrong way round, so that the first height replaces both.
    float logoLow = 1e9f, logoHigh = -1e9f, tileLow = 1e9f, tileHigh = -1e9f;
    for (float t : {0.0f, 17.0f, 63.0f})
        for (int row = 0; row < gridSize; ++row) {
            // Depends on the row alone, so it is computed once for all columns.
            const float rowPhase = GridRowPhase(row);
            for (int column = 0; column < gridSize; ++column) {
                const float wave = CellWave(rowPhase, row, column, t);
                logoLow = std::min(logoLow, CellHeight(1, wave, 1.0f));
                logoHigh = std::max(logoHigh, CellHeight(1, wave, 1.0f));
                tileLow = std::min(tileLow, CellHeight(0, wave, 1.0f));
                tileHigh = std::max(tileHigh, CellHeight(0, wave, 1.0f));
            }
        }
    // At level 1 logo cells move by up to 0.6 around 0.3, and the others by up to 0.5 around 0.01.
    // For logo cells the limits must nearly be reached too, so a ripple that is too weak also
    // fails.
    EXPECT_GE(logoLow, -0.3f - 1e-6f);
    EXPECT_LT(logoLow, -0.29f);
    EXPECT_LE(logoHigh, 0.9f + 1e-6f);
    EXPECT_GT(logoHigh, 0.89f);
    EXPECT_GE(tileLow, -0.49f - 1e-6f);
    EXPECT_LE(tileHigh, 0.51f + 1e-6f);
}

TEST(CellWave, RowZeroAndColumnZeroStandStill)
{
    for (int k : {1, 13, 79}) {
        EXPECT_EQ(CellWave(GridRowPhase(0), 0, k, 3.0f), CellWave(GridRowPhase(0), 0, k, 77.0f));
        EXPECT_EQ(CellWave(GridRowPhase(k), k, 0, 3.0f), CellWave(GridRowPhase(k), k, 0, 77.0f));
        EXPECT_EQ(CellBob(0, k, 0.5), 0.0f);
        EXPECT_EQ(CellBob(k, 0, 0.5), 0.0f);
    }
    // The counterpart: away from row and column 0 the wave has to change with time, or a constant
    // would pass the checks above.
    EXPECT_NE(CellWave(GridRowPhase(13), 13, 17, 3.0f), CellWave(GridRowPhase(13), 13, 17, 77.0f));
}

// The numbers describe a circle of radius 50 around x = -40, z = -100, with the level as y.
// 7.853982 is 2.5 pi, a quarter of the round, which leads from x = -90 to z = -150.
TEST(GridOrbit, CirclesEvery10PiSecondsAndRidesOnTheLevel)
{
    const GridOrbit start = GridOrbitAt(0.0f, 0.25f);
    EXPECT_EQ(start.x, -90.0f);
    EXPECT_EQ(start.y, 0.25f);
    EXPECT_EQ(start.z, -100.0f);
    const GridOrbit quarter = GridOrbitAt(7.853982f, 0.0f);
    EXPECT_NEAR(quarter.x, -40.0f, 1e-4f);
    EXPECT_NEAR(quarter.z, -150.0f, 1e-4f);
}

TEST(LogoRed, ReadsTheRedByteAndNeverPastThePicture)
{
    // A 2 x 81 picture: pixels 0 to 161; cell (2, 1) would be pixel 161, cell (2, 2) pixel 162.
    std::vector<unsigned char> pixels(4 * 162, 7);
    // Pixels take 4 bytes, red first, and cell (1, 1) is pixel 1 * 80 + 1 = 81. The 0 in the next
    // byte and the 7 everywhere else expose a read at the wrong place.
    pixels[4 * 81] = 200;
    pixels[4 * 81 + 1] = 0;
    pixels[4 * 161] = 9;
    EXPECT_EQ(LogoRed(pixels.data(), 162, 1, 1), 200);
    EXPECT_EQ(LogoRed(pixels.data(), 162, 2, 1), 9);
    // Pixel 162 is the first one past the end and must give 0 without being read.
    EXPECT_EQ(LogoRed(pixels.data(), 162, 2, 2), 0);
    EXPECT_EQ(LogoRed(pixels.data(), 162, 79, 79), 0);
    // The count alone would allow this read, so the null pointer has to be checked separately.
    EXPECT_EQ(LogoRed(nullptr, 6400, 0, 0), 0);
}

}  // namespace
