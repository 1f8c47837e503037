// The backdrop's pattern: two moving waves scaled by the music level, fading to white after 90 s.
#include "intro/point_field_math.h"

#include <cmath>

namespace {

// From this time on every point brightens, by a quarter per second.
constexpr float fadeStartTime = 90.0f;

double Square(double x)
{
    return x * x;
}

}  // namespace

float PointRowPhase(int row, float t)
{
    return float(Square((row + double(t)) * double(0.2f)));
}

float PointGrey(float rowPhase, int row, int column, float t, float level)
{
    const double ring = std::sin(Square((column + double(t)) * double(0.2f)) + double(rowPhase));
    const double swing = std::cos(double(0.002f) * double(row * column) * double(t));
    double grey = 1.0 - double(level) * ring * swing;
    if (t > fadeStartTime)
        grey += 0.25 * (double(t) - double(fadeStartTime));
    return float(grey);
}
