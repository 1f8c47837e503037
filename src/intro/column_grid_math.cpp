// The column grid's arithmetic: doubles throughout, rounded to 32-bit floats where the show rounds.
#include "intro/column_grid_math.h"

#include <cmath>

namespace {

// Start-up colours hold before this time, steady ones up to the fade-out, which starts after it.
constexpr float startupEndTime = 10.0f;
constexpr float fadeOutStartTime = 105.0f;
// The start-up factor changes formula here: the fall from its pole gives way to a linear rise.
constexpr float startupRiseTime = 5.0f;
// Background tiles are dark grey in every phase until the fade-out.
constexpr float backgroundGrey = 0.1f;
constexpr double logoAlphaBase = 0.5;

double Square(double x)
{
    return x * x;
}

}  // namespace

GridOrbit GridOrbitAt(float t, float level)
{
    const double angle = double(0.2f) * double(t);
    return {float(-40.0 - 50.0 * std::cos(angle)), level, float(-100.0 - 50.0 * std::sin(angle))};
}

double GridBobFactor(float t)
{
    return 0.5 * std::cos(2.0 * double(t));
}

float CellBob(int row, int column, double bobFactor)
{
    return float(std::sin(double((4 * column) * (4 * row))) * bobFactor);
}

float GridRowPhase(int row)
{
    return float(Square(double(0.2f) * row));
}

float CellWave(float rowPhase, int row, int column, float t)
{
    const double ring = std::sin(Square(double(0.2f) * column) + double(rowPhase));
    const double swing = std::cos(double(0.002f) * double(column * row) * double(t));
    return float(0.5 * ring * swing);
}

unsigned char LogoRed(const unsigned char* rgbaPixels, std::size_t pixelCount, int row, int column)
{
    const std::size_t pixel = std::size_t(gridSize) * std::size_t(row) + std::size_t(column);
    if (rgbaPixels == nullptr || pixel >= pixelCount)
        return 0;
    return rgbaPixels[4 * pixel];
}

float CellHeight(unsigned char red, float wave, float level)
{
    if (red != 0)
        return float(1.2 * double(level) * double(wave) + double(0.3f));
    return float(double(level) * double(wave) + double(0.01f));
}

float LogoBrightness(unsigned char red)
{
    return float(0.5 + red * double(0.0015267176f));
}

float StartupFactor(float t)
{
    // The factor has its pole at t = 1; that one instant is drawn as the next representable time
    // would be.
    const double time = t == 1.0f ? double(std::nextafter(1.0f, 2.0f)) : double(t);
    if (t < startupRiseTime)
        return float(time / ((time - 1.0) * 10.0));
    return float(time * double(0.1f));
}

CellColour CellColourAt(float t, unsigned char red, int column, float wave)
{
    const bool logoCell = red != 0;
    const double alphaWave = double(0.05f) * column * double(wave) * double(0.9f);
    if (t < startupEndTime) {
        const float k = StartupFactor(t);
        if (logoCell)
            return {k, float((alphaWave + logoAlphaBase) * double(k))};
        return {backgroundGrey, float(alphaWave * double(k))};
    }
    if (t <= fadeOutStartTime) {
        if (logoCell)
            return {LogoBrightness(red), float(alphaWave + logoAlphaBase)};
        return {backgroundGrey, float(alphaWave)};
    }
    const double sinceFade = double(t) - double(fadeOutStartTime);
    if (logoCell) {
        const float whitened = float(double(LogoBrightness(red)) + sinceFade);
        return {whitened, float(alphaWave + logoAlphaBase - double(whitened))};
    }
    return {float(double(backgroundGrey) + 0.25 * sinceFade), float(alphaWave - sinceFade)};
}
