// The caption overlays: a flash on loud frames, then each caption's mask and colours.
#include "intro/captions.h"

#include <GL/glew.h>

#include "facts/show_facts.h"
#include "intro/caption_math.h"
#include "intro/square_view.h"

namespace {

// One unit in front of the eye the square covers the whole view.
constexpr float flashDistance = 1.0f;

struct QuadCorner {
    float s, t, x, y;
};
constexpr QuadCorner quadCorners[] = {
    {0.0f, 0.0f, -pictureHalfSide, -pictureHalfSide},
    {0.0f, 1.0f, -pictureHalfSide, pictureHalfSide},
    {1.0f, 1.0f, pictureHalfSide, pictureHalfSide},
    {1.0f, 0.0f, pictureHalfSide, -pictureHalfSide},
};

void DrawTexturedQuad()
{
    glBegin(GL_QUADS);
    for (const QuadCorner& corner : quadCorners) {
        glTexCoord2f(corner.s, corner.t);
        glVertex3f(corner.x, corner.y, 0.0f);
    }
    glEnd();
}

// Sets no texture coordinates: every corner keeps the one the grid's last box left, so the quad
// takes the single colour of the grey texture there.
void DrawFlatQuad()
{
    glBegin(GL_QUADS);
    for (const QuadCorner& corner : quadCorners)
        glVertex3f(corner.x, corner.y, 0.0f);
    glEnd();
}

void DrawFlash()
{
    glPushMatrix();
    glBlendFunc(GL_SRC_COLOR, GL_ONE_MINUS_DST_COLOR);
    glEnable(GL_BLEND);
    glTranslatef(0.0f, 0.0f, -flashDistance);
    glColor4f(1.0f, 1.0f, 1.0f, 1.0f);
    DrawFlatQuad();
    glPopMatrix();
}

}  // namespace

void DrawCaptions(float t, float level, CaptionSlot (&captionSlots)[captionSlotCount])
{
    if (level > flashLevel)
        DrawFlash();

    glClear(GL_DEPTH_BUFFER_BIT);
    glDepthMask(GL_FALSE);
    glPushMatrix();
    glDisable(GL_LIGHTING);
    glEnable(GL_TEXTURE_2D);
    glBlendFunc(GL_DST_COLOR, GL_ZERO);
    glEnable(GL_BLEND);
    const CaptionOffset offset = CaptionOffsetAt(t, level);
    glTranslatef(offset.x, offset.y, -pictureDistance);

    CaptionSlot& caption = captionSlots[CaptionIndex(t)];
    // The mask blackens the caption's shape and leaves the frame as it was under the key colour.
    caption.mask->Bind();
    glColor3f(1.0f, 1.0f, 1.0f);
    DrawTexturedQuad();

    if (level < flashLevel) {
        // The caption's key pixels are black, so adding it fills only the blackened shape.
        glBlendFunc(GL_ONE, GL_ONE);
        glEnable(GL_BLEND);
        caption.texture.Bind();
        DrawTexturedQuad();
    }

    // Depth writes must be on again for the shell's depth clear at the start of the next frame.
    glDepthMask(GL_TRUE);
    glPopMatrix();
}
