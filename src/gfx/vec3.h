// A point or direction in space as three 32-bit floats.
#pragma once

struct Vec3 {
    float x = 0, y = 0, z = 0;
};
