// The 4:3 fit applied to GL: viewport and scissor for the picture, black clears for the bars,
// and the pixel scale that goes with it.
#include "engine/screen_fit.h"

#include <GL/glew.h>
#include <GL/gl.h>

#include "engine/letterbox.h"
#include "facts/show_facts.h"
#include "platform/window.h"

namespace {

bool IsEmpty(const PixelRect& rect)
{
    return rect.width <= 0 || rect.height <= 0;
}

void Scissor(const PixelRect& rect)
{
    glScissor(rect.x, rect.y, rect.width, rect.height);
}

}  // namespace

void ClearInBlack(const std::function<void()>& clears)
{
    GLfloat showClearColour[4];
    glGetFloatv(GL_COLOR_CLEAR_VALUE, showClearColour);
    glClearColor(0, 0, 0, 1);
    clears();
    glClearColor(showClearColour[0], showClearColour[1], showClearColour[2], showClearColour[3]);
}

ScreenFit::~ScreenFit()
{
    if (paintsBars)
        glfw2::SetBeforeSwap(nullptr);
}

void ScreenFit::PaintBars()
{
    const auto bars = LetterboxBars(fittedWidth, fittedHeight);
    if (IsEmpty(bars[0]) && IsEmpty(bars[1]))
        return;
    ClearInBlack([&] {
        for (const PixelRect& bar : bars) {
            if (IsEmpty(bar))
                continue;
            Scissor(bar);
            glClear(GL_COLOR_BUFFER_BIT);
        }
        Scissor(FitFourByThree(fittedWidth, fittedHeight));
    });
}

void ScreenFit::FitToNewWindow()
{
    // GL starts with the viewport of the size the window was created with: at 800x600 that
    // is already the picture.
    fittedWidth = showWidth;
    fittedHeight = showHeight;
    FitToWindow();
}

void ScreenFit::FitToWindow()
{
    int width = 0, height = 0;
    glfw2::GetFramebufferSize(&width, &height);
    const PixelRect picture = FitFourByThree(width, height);
    if ((width == fittedWidth && height == fittedHeight) || IsEmpty(picture))
        return;
    fittedWidth = width;
    fittedHeight = height;

    glViewport(picture.x, picture.y, picture.width, picture.height);
    if (picture.width == width && picture.height == height) {
        glDisable(GL_SCISSOR_TEST);
        glfw2::SetBeforeSwap(nullptr);
        paintsBars = false;
        return;
    }
    Scissor(picture);
    glEnable(GL_SCISSOR_TEST);
    glfw2::SetBeforeSwap([this] { PaintBars(); });
    paintsBars = true;
}

float ScreenFit::PixelScale() const
{
    return LayOutPicture(fittedWidth, fittedHeight).pixelScale;
}
