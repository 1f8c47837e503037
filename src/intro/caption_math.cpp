// Caption choice and sway as plain arithmetic.
#include "intro/caption_math.h"

#include <cmath>

#include "intro/square_view.h"

int CaptionIndex(float t)
{
    const int wholeSeconds = int(t);
    // Multiplied in double, 19 gives about 2.9999999 and truncates to 2; a float product would
    // round to 3.
    return int(wholeSeconds * double(0.15789473f));
}

CaptionOffset CaptionOffsetAt(float t, float level)
{
    // The tangent makes the sideways sway unbounded near odd multiples of pi/2.
    return {float(0.2 * double(level) * std::tan(double(t))),
            float(double(level) * std::cos(double(t)) + double(pictureHalfSide))};
}
