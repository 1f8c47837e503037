// The box's corner and face tables and its display list.
#include "gfx/box.h"

#include <GL/glew.h>

namespace {

// Each row walks round its face's edge, as GL_QUADS needs, and Draw pairs the position in the row
// with a texture corner. Seen from outside, left and top run anticlockwise and the others
// clockwise, so face culling would drop part of the box.
constexpr int faceOrder[6][4] = {
    {0, 1, 2, 3},  // front, z = +depth / 2
    {1, 5, 6, 2},  // right
    {5, 4, 7, 6},  // back
    {0, 4, 7, 3},  // left
    {0, 1, 5, 4},  // top
    {3, 2, 6, 7},  // bottom
};

}  // namespace

void Box::Init(float width, float height, float depth)
{
    const float right = width * 0.5f, left = width * -0.5f;
    const float top = height * 0.5f, bottom = height * -0.5f;
    const float front = depth * 0.5f, back = depth * -0.5f;
    // faceOrder relies on this order: 0 to 3 circle the front from top left, and adding 4 gives
    // the corner behind.
    const Vec3 table[8] = {
        {left, top, front}, {right, top, front}, {right, bottom, front}, {left, bottom, front},
        {left, top, back},  {right, top, back},  {right, bottom, back},  {left, bottom, back},
    };
    for (int corner = 0; corner < 8; ++corner)
        corners[corner] = table[corner];
    for (int face = 0; face < 6; ++face)
        for (int position = 0; position < 4; ++position)
            faces[face][position] = faceOrder[face][position];
}

void Box::Draw(float offset)
{
    if (listId == notCompiled) {
        const float upper = offset + 1.0f;
        // Offset 0.25 runs from (0.25, 1.25) at position 0 to (1.25, 0.25) at position 2.
        const float s[4] = {offset, upper, upper, offset};
        const float t[4] = {upper, upper, offset, offset};
        listId = glGenLists(1);
        // GL_COMPILE stores without drawing, so the first draw also needs the glCallList below.
        glNewList(listId, GL_COMPILE);
        glBegin(GL_QUADS);
        for (const int* face : faces) {
            for (int position = 0; position < 4; ++position) {
                const Vec3& corner = corners[face[position]];
                glTexCoord2f(s[position], t[position]);
                glVertex3f(corner.x, corner.y, corner.z);
            }
        }
        glEnd();
        glEndList();
    }
    glCallList(listId);
}
