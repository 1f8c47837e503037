// The show's frames for the layer's comparison: its start-up GL state, its loading sequence,
// its warm-up frame and its frame pass, as the show makes them.
#include "tests/fixedgl/show_frames.h"

#include <GL/glew.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "engine/letterbox.h"
#include "engine/screen_fit.h"
#include "intro/show_gl.h"
#include "intro/square_view.h"
#include "intro/intro_scene.h"
#include "intro/loading_sequence.h"
#include "facts/show_facts.h"

namespace {

constexpr float halfFullBar = 0.5f;
constexpr char scaleOption[] = "scale=";

bool ReadNumber(const std::string& text, float& number)
{
    char* end = nullptr;
    number = std::strtof(text.c_str(), &end);
    return !text.empty() && *end == '\0';
}
constexpr float loadingPictureHalfSize = 2.5f;

bool WritePpm(const std::string& path, const std::vector<unsigned char>& rgb)
{
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    std::fprintf(file, "P6\n%d %d\n255\n", showWidth, showHeight);
    // PPM rows run top-down; GL's bottom-up.
    for (int row = showHeight - 1; row >= 0; --row)
        std::fwrite(&rgb[std::size_t(row) * showWidth * 3], 1, std::size_t(showWidth) * 3, file);
    return std::fclose(file) == 0;
}

bool WriteFrame(const std::string& path, FrameReader readFrame)
{
    std::vector<unsigned char> rgb(std::size_t(showWidth) * showHeight * 3);
    readFrame(showWidth, showHeight, rgb.data());
    const bool written = WritePpm(path, rgb);
    if (!written)
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
    return written;
}

// The loading screen as it stands once half the captions are loaded: the picture drawn in GL's
// first colour on the first clear, the black bar over it. The loading sequence draws it in
// steps with buffer swaps between them, which an offscreen context does not have.
void DrawLoadingScreen(IntroPictures& pictures)
{
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glColor4f(1, 1, 1, 1);
    pictures.loadingTexture.Bind();
    glEnable(GL_TEXTURE_2D);
    LoadSquareView();
    glTranslatef(0, 0, -2);
    const float side = loadingPictureHalfSize;
    glBegin(GL_QUADS);
    glTexCoord2f(0, 0);
    glVertex3f(-side, -side, 0);
    glTexCoord2f(0, 1);
    glVertex3f(-side, side, 0);
    glTexCoord2f(1, 1);
    glVertex3f(side, side, 0);
    glTexCoord2f(1, 0);
    glVertex3f(side, -side, 0);
    glEnd();
    DrawProgressBar(halfFullBar);
}

// One pass of the show's frame loop at the frame's time and level.
void DrawFrame(IntroScene& scene, const ShowFrame& frame)
{
    FrameInputs inputs;
    inputs.time = frame.time;
    inputs.level = frame.level;
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glEnable(GL_DEPTH_TEST);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    scene.Render(inputs);
}

void Scissor(const PixelRect& rect)
{
    glScissor(rect.x, rect.y, rect.width, rect.height);
}

// The frame as the screen fit draws it into a window of 800 x 480 (the lower part of the
// 800 x 600 surface, the rest cleared black): the picture's viewport and scissor, the show's
// clears held inside it, then the bars at the sides cleared black before the swap.
void DrawLetterboxedFrame(IntroScene& scene, const ShowFrame& frame)
{
    constexpr int windowWidth = showWidth, windowHeight = 480;
    ClearInBlack([] { glClear(GL_COLOR_BUFFER_BIT); });
    const PixelRect picture = FitFourByThree(windowWidth, windowHeight);
    glViewport(picture.x, picture.y, picture.width, picture.height);
    Scissor(picture);
    glEnable(GL_SCISSOR_TEST);
    DrawFrame(scene, frame);
    ClearInBlack([&] {
        for (const PixelRect& bar : LetterboxBars(windowWidth, windowHeight)) {
            Scissor(bar);
            glClear(GL_COLOR_BUFFER_BIT);
        }
        Scissor(picture);
    });
}

// Back to the whole surface for the frames after it.
void EndLetterbox()
{
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, showWidth, showHeight);
}

}  // namespace

bool ParseShowFrames(int argc, char** argv, int first, std::vector<ShowFrame>& frames)
{
    for (int i = first; i < argc; ++i) {
        std::vector<std::string> fields;
        std::stringstream argument(argv[i]);
        for (std::string field; std::getline(argument, field, ':');)
            fields.push_back(field);
        ShowFrame frame{fields.empty() ? "" : fields[0], 0.0f, 0.0f, false, 1.0f};
        if (fields.size() < 3 || frame.name.empty() || !ReadNumber(fields[1], frame.time) ||
            !ReadNumber(fields[2], frame.level))
            return false;
        for (std::size_t option = 3; option < fields.size(); ++option) {
            const std::string& text = fields[option];
            if (text == "letterboxed")
                frame.letterboxed = true;
            else if (text.rfind(scaleOption, 0) != 0 ||
                     !ReadNumber(text.substr(sizeof scaleOption - 1), frame.pixelScale))
                return false;
        }
        frames.push_back(frame);
    }
    return true;
}

int DrawShowFrames(const std::string& directory, const std::vector<ShowFrame>& frames,
                   FrameReader readFrame)
{
    IntroPictures pictures;
    IntroScene scene(pictures);
    SetUpShowGl();
    RunLoadingSequence(pictures);
    DrawLoadingScreen(pictures);
    if (!WriteFrame(directory + "/loading.ppm", readFrame))
        return 1;

    // The warm-up frame compiles the box, as the sequencer draws it before the music starts.
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    scene.Render(FrameInputs{});
    glPopAttrib();
    for (const ShowFrame& frame : frames) {
        scene.SetPixelScale(frame.pixelScale);
        if (frame.letterboxed)
            DrawLetterboxedFrame(scene, frame);
        else
            DrawFrame(scene, frame);
        const bool written = WriteFrame(directory + "/" + frame.name + ".ppm", readFrame);
        if (frame.letterboxed)
            EndLetterbox();
        if (!written)
            return 1;
    }
    return 0;
}
