// Loading, binding and releasing pictures through the image library's IL, ILU and ILUT calls.
#include "gfx/texture.h"

#include "gfx/image_library.h"

#include <cstdint>
#include <cstring>

#include "platform/log.h"
#include "platform/regular_file.h"
#include "gfx/picture_header.h"

namespace {

constexpr int logLineLength = 1023;
constexpr char loadingFormat[] = "ESDevILTexture: Loading->%s\r\n";
constexpr char errorFormat[] = "ERROR: %s %s\r\n";
constexpr char pathTooLong[] = "path too long";
constexpr char pictureTooLarge[] = "picture too large";
constexpr char notRegularFile[] = "not a regular file";

constexpr uint64_t largestPicturePixels = uint64_t{largestPictureSide} * largestPictureSide;

// The loading line has the most text around the path, so a path this long fits both log lines.
constexpr size_t longestLoggedPath = logLineLength - (sizeof(loadingFormat) - 1 - 2);

// DevIL, ILU and ILUT are started once, by the first texture built, which may come before any
// GL context exists.
void StartImageLibraries()
{
    static const bool started = [] {
        ilInit();
        iluInit();
        ilutInit();
        return true;
    }();
    (void)started;
}

// ILUT asks GL for its limits (largest texture, non-power-of-two support) when its OpenGL
// renderer is selected; asked without a context it gets no answer, so this waits for the first
// load, which has the context current.
void SelectOpenGlRenderer()
{
    static const bool selected = [] {
        ilutRenderer(ILUT_OPENGL);
        ilutEnable(ILUT_OPENGL_CONV);
        return true;
    }();
    (void)selected;
}

// DevIL accepts a header that claims billions of pixels and then corrupts its heap converting
// them, so such a picture is treated as unreadable. The header check stops these among BMP and TGA
// files; this catches the pictures DevIL recognises by their content instead of their extension.
bool IsTooLargeToConvert()
{
    const uint64_t pixels = static_cast<uint64_t>(ilGetInteger(IL_IMAGE_WIDTH)) *
                            static_cast<uint64_t>(ilGetInteger(IL_IMAGE_HEIGHT)) *
                            static_cast<uint64_t>(ilGetInteger(IL_IMAGE_DEPTH));
    return pixels > largestPicturePixels;
}

// Reads the picture at path into the bound image: null when it can be used, else the reason.
// A picture refused by its header is never shown to DevIL, and neither is a FIFO or a device,
// which would hold DevIL's read for ever.
const char* ReadPicture(const char* path)
{
    if (IsNonRegularFile(path))
        return notRegularFile;
    if (const char* problem = PictureHeaderProblem(path))
        return problem;
    if (!ilLoadImage(path))
        return iluErrorString(ilGetError());
    if (IsTooLargeToConvert())
        return pictureTooLarge;
    return nullptr;
}

}  // namespace

ESDevILTexture::ESDevILTexture()
{
    StartImageLibraries();
}

ESDevILTexture::~ESDevILTexture()
{
    ilDeleteImages(1, &imageId);
    delete mask;
}

void ESDevILTexture::Load(const char* newPath)
{
    const bool refused = std::strlen(newPath) >= sizeof(path);
    char loggedPath[longestLoggedPath + 1] = {};
    std::strncpy(loggedPath, newPath, longestLoggedPath);

    LogMessage(loadingFormat, loggedPath);
    SelectOpenGlRenderer();
    ilGenImages(1, &imageId);
    ilBindImage(imageId);
    // A path the field cannot hold is not read at all.
    const char* problem = pathTooLong;
    path[0] = '\0';
    if (!refused) {
        std::strcpy(path, newPath);
        problem = ReadPicture(path);
    }
    // Whatever the reason, a picture that cannot be used leaves a fresh, empty image that binds.
    if (problem) {
        LogMessage(errorFormat, problem, loggedPath);
        ilDeleteImages(1, &imageId);
        ilGenImages(1, &imageId);
        ilBindImage(imageId);
    }
    ilConvertImage(IL_RGBA, IL_UNSIGNED_BYTE);
    info = BoundPictureSize();
    iluFlipImage();
    data = ilGetData();
    texId = ilutGLBindMipmaps();
}

unsigned char* ESDevILTexture::GetData()
{
    if (pixelsReleased)
        return nullptr;
    ilBindImage(imageId);
    return ilGetData();
}

void ESDevILTexture::ReleasePixels()
{
    ilDeleteImages(1, &imageId);
    imageId = 0;
    data = nullptr;
    pixelsReleased = true;
}

void ESDevILTexture::Bind()
{
    glBindTexture(GL_TEXTURE_2D, texId);
    glDisable(GL_TEXTURE_GEN_S);
    glDisable(GL_TEXTURE_GEN_T);
}
