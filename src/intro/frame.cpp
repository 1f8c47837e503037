// One frame of the show: the end test, the camera, the level, and the three layers in order.
#include <GL/glew.h>

#include <cstddef>

#include "intro/captions.h"
#include "intro/column_grid.h"
#include "intro/frame_math.h"
#include "intro/intro_scene.h"
#include "intro/point_field.h"
#include "intro/square_view.h"

void IntroScene::Render(const FrameInputs& frame)
{
    const unsigned char* logoPixels = pictures.logoTexture.GetData();
    // The column grid leaves blending on for the captions. With it off again, the points draw
    // opaque although their grey is also their alpha.
    glDisable(GL_BLEND);
    glDisable(GL_LIGHTING);

    if (frame.time > showEndTime)
        return;

    LoadSquareView();
    // LoadSquareView has just reset the matrix, so this is the whole pull-back, not a step: -20 at
    // 97 s.
    if (frame.time > finaleStartTime)
        glTranslatef(0.0f, 0.0f, PullBackDepth(frame.time));
    const float frameLevel = FrameLevel(frame.level);

    // Depth testing goes off in here, so call order decides what covers what.
    DrawPointField(frame.time, frameLevel, pixelScale);
    const std::size_t logoPixelCount =
        std::size_t(pictures.logoTexture.info.Width) * pictures.logoTexture.info.Height;
    DrawColumnGrid(frame.time, frameLevel, logoPixels, logoPixelCount, pictures.greyTextureB,
                   pictures.columnBox);
    // At exactly 95 s neither captions nor pull-back run.
    if (frame.time < finaleStartTime)
        DrawCaptions(frame.time, frameLevel, pictures.captionSlots);
}
