// The loading screen, drawn straight into the frame without clearing, and the show's loading order.
#include "intro/loading_sequence.h"

#include <GL/glew.h>

#include <cstdio>

#include "facts/data_files.h"
#include "facts/show_facts.h"
#include "intro/square_view.h"
#include "platform/stop_signals.h"
#include "platform/window.h"

namespace {

constexpr float barStep = 0.0625f;
constexpr float barLength = 0.4f;
constexpr float barLeft = -2.0f;
constexpr float barBottom = -0.7f;
constexpr float barTop = -0.3f;

// The show's square view, where the pictures shown whole stand.
void LoadLoadingView()
{
    LoadSquareView();
    glTranslatef(0, 0, -pictureDistance);
}

void DrawLoadingPicture()
{
    glBegin(GL_QUADS);
    glTexCoord2f(0, 0);
    glVertex3f(-pictureHalfSide, -pictureHalfSide, 0);
    glTexCoord2f(0, 1);
    glVertex3f(-pictureHalfSide, pictureHalfSide, 0);
    glTexCoord2f(1, 1);
    glVertex3f(pictureHalfSide, pictureHalfSide, 0);
    glTexCoord2f(1, 0);
    glVertex3f(pictureHalfSide, -pictureHalfSide, 0);
    glEnd();
}

// Only the logo's pixels are read after loading, by the column grid every frame; every other
// picture is needed only as its GL texture, so its DevIL copy goes as soon as it is uploaded.
// A stop request ends the sequence after the picture being read, before the next one. Drawn, it
// shows the loading picture and the bar's steps as it goes.
void LoadPictures(IntroPictures& pictures, bool drawn)
{
    pictures.loadingTexture.Load(dataFiles::loadingPicture);
    pictures.loadingTexture.ReleasePixels();
    if (StopRequested())
        return;
    if (drawn) {
        pictures.loadingTexture.Bind();
        glEnable(GL_TEXTURE_2D);
        LoadLoadingView();
        DrawLoadingPicture();
        glfw2::SwapBuffers();
    }

    for (ESDevILTexture* grey : {&pictures.greyTextureA, &pictures.greyTextureB}) {
        grey->Load(dataFiles::greyTile);
        grey->ReleasePixels();
        if (StopRequested())
            return;
    }
    pictures.logoTexture.Load(dataFiles::logo);

    // Each bar step is shown before its caption loads, so the last step stays up while the
    // sixteenth caption and its mask load.
    for (int slot = 0; slot < captionSlotCount; ++slot) {
        if (StopRequested())
            return;
        if (drawn)
            DrawProgressBar(slot * barStep);
        char name[32];
        std::snprintf(name, sizeof name, dataFiles::captionFormat, slot + 1);
        CaptionSlot& caption = pictures.captionSlots[slot];
        caption.texture.Load(name);
        if (StopRequested())
            return;
        caption.mask = caption.texture.MakeColorKeyMask(keyRed, keyGreen, keyBlue);
        caption.texture.ReleasePixels();
        caption.mask->ReleasePixels();
    }

    pictures.columnBox.Init(columnBoxSide, columnBoxHeight, columnBoxSide);
}

}  // namespace

void RunLoadingSequence(IntroPictures& pictures)
{
    LoadPictures(pictures, true);
}

void ReloadPictures(IntroPictures& pictures)
{
    LoadPictures(pictures, false);
}

void DrawProgressBar(float fraction)
{
    const float right = fraction * barLength;
    LoadLoadingView();
    glDisable(GL_TEXTURE_2D);
    glColor4f(0, 0, 0, 1);
    glBegin(GL_QUADS);
    glVertex3f(barLeft, barBottom, 0);
    glVertex3f(barLeft, barTop, 0);
    glVertex3f(right, barTop, 0);
    glVertex3f(right, barBottom, 0);
    glEnd();
    glEnable(GL_TEXTURE_2D);
    glfw2::SwapBuffers();
}
