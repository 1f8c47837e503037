// A box centred on the origin with one copy of the bound texture on each face, compiled into a
// display list at its first draw.
#pragma once

#include "gfx/vec3.h"

class Box {
public:
    // The list name that means the box has not been compiled yet.
    static constexpr unsigned int notCompiled = 255;

    // Sets the corners of a width x height x depth box and the corner order of its six faces.
    void Init(float width, float height, float depth);
    // Compiles the box at the first call, with texture coordinates from offset to offset + 1, then
    // replays it; the list is compiled once, so later offsets and sizes are ignored.
    void Draw(float offset);

    unsigned int listId = notCompiled;
    int faces[6][4] = {};
    Vec3 corners[8];
};
