// The show's end, the camera's pull-back and the level rule, as plain arithmetic.
#include "intro/frame_math.h"

float FrameLevel(float streamLevel)
{
    return streamLevel > 1.0f ? 0.1f : streamLevel;
}

float PullBackDepth(float t)
{
    return float(-10.0 * (double(t) - double(finaleStartTime)));
}
