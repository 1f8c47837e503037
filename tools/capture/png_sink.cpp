// PNG frames written through DevIL, the image library the show already uses.
#include "tools/capture/png_sink.h"

#include <IL/il.h>

#include <cstdio>
#include <filesystem>

#include "tools/capture/offscreen_target.h"

namespace {

// Saves each frame as a numbered PNG file through a single DevIL image, made in the constructor
// and refilled for every frame. StartPngFrames makes the directory before it creates the sink, and
// WriteFrame relies on that.
class PngSink : public FrameSink {
public:
    PngSink(std::string directory, int width, int height)
        : directory(std::move(directory)), width(width), height(height)
    {
        ilInit();
        // Without this DevIL refuses to save over a file that exists, such as one from an earlier
        // capture.
        ilEnable(IL_FILE_OVERWRITE);
        ilGenImages(1, &image);
    }

    ~PngSink() override { ilDeleteImages(1, &image); }

    bool WriteFrame(const unsigned char* rgb, std::string& error) override
    {
        char name[32];
        // The number advances even when the save fails; the zero padding keeps names in frame
        // order when sorted.
        std::snprintf(name, sizeof name, "frame_%06d.png", frameNumber++);
        const std::string path = directory + "/" + name;
        // A new DevIL image counts its rows from the bottom, as GL does, and the PNG writer
        // turns them upright.
        ilBindImage(image);
        ilTexImage(width, height, 1, capturePixelBytes, IL_RGB, IL_UNSIGNED_BYTE,
                   const_cast<unsigned char*>(rgb));
        if (!ilSaveImage(path.c_str())) {
            error = "cannot write " + path;
            return false;
        }
        return true;
    }

    // Each file is complete once WriteFrame returns, so nothing is left to do.
    bool Finish(std::string&) override { return true; }

private:
    std::string directory;
    int width;
    int height;
    ILuint image = 0;
    int frameNumber = 0;
};

}  // namespace

std::unique_ptr<FrameSink> StartPngFrames(const std::string& directory, int width, int height,
                                          std::string& error)
{
    // With an error code the call reports failure here instead of throwing.
    std::error_code failure;
    std::filesystem::create_directories(directory, failure);
    if (failure || !std::filesystem::is_directory(directory)) {
        error = "cannot make the directory " + directory;
        return nullptr;
    }
    return std::make_unique<PngSink>(directory, width, height);
}
