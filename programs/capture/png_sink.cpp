// PNG frames written through DevIL, the image library the show already uses.
#include "programs/capture/png_sink.h"

#include <IL/il.h>

#include <cstdio>
#include <filesystem>

#include "programs/capture/file_commit.h"
#include "programs/capture/offscreen_target.h"
#include "programs/capture/wav_writer.h"

namespace {

// Turns each captured frame into a numbered picture file and, at the end, cuts a WAV of matching
// length from the decoded music. StartPngFrames makes the folder before it hands out the sink, so
// WriteFrame and Finish only join names onto it. The count of frames written gives both the next
// file name and the music's length, so Finish belongs after the last WriteFrame.
constexpr const char* frameDirectoryMusic = "music.wav";

class PngSink : public FrameSink {
public:
    PngSink(std::string directory, int width, int height, const DecodedMusic& music,
            const FrameRange& range, int fps)
        : directory(std::move(directory)),
          width(width),
          height(height),
          music(music),
          range(range),
          fps(fps)
    {
    }

    bool WriteFrame(const unsigned char* rgb, std::string& error) override
    {
        char name[32];
        std::snprintf(name, sizeof name, "frame_%06d.png", frameNumber);
        if (!WritePngFrame(directory + "/" + name, width, height, rgb, error))
            return false;
        // Reached only after a successful write, so a failed frame neither uses up a number nor
        // lengthens the music.
        ++frameNumber;
        return true;
    }

    bool Finish(std::string& error) override
    {
        const int64_t firstMusicFrame = MusicFrameOfFrame(range.first, fps);
        // The length is the distance between two positions on the music's clock. With range.first
        // at 100 and 50 frames written, it runs from the position of frame 100 to that of frame
        // 150.
        const int64_t musicFrames =
            MusicFrameOfFrame(range.first + frameNumber, fps) - firstMusicFrame;
        return WriteWav(directory + "/" + frameDirectoryMusic, music, firstMusicFrame, musicFrames,
                        error);
    }

private:
    std::string directory;
    int width;
    int height;
    // Held by reference, so the caller's music must outlive the sink, which reads it in Finish.
    const DecodedMusic& music;
    FrameRange range;
    int fps;
    int frameNumber = 0;
};

}  // namespace

bool WritePngFrame(const std::string& path, int width, int height, const unsigned char* rgb,
                   std::string& error)
{
    // A static's initialiser runs once, on the first call, so DevIL is started before its first
    // use and not again for later frames.
    static const bool started = [] {
        ilInit();
        return true;
    }();
    (void)started;
    ILuint image = 0;
    ilGenImages(1, &image);
    ilBindImage(image);
    // A new DevIL image counts its rows from the bottom, as GL does, and the PNG writer turns
    // them upright.
    const bool made = ilTexImage(width, height, 1, capturePixelBytes, IL_RGB, IL_UNSIGNED_BYTE,
                                 const_cast<unsigned char*>(rgb));
    const auto savePng = [](FILE* file) { return ilSaveF(IL_PNG, file) > 0; };
    const bool written = made && WriteWholeFile(path, savePng, error);
    ilDeleteImages(1, &image);
    // WriteWholeFile is skipped when the image could not be made, so the message has to be set
    // here.
    if (!made)
        error = "cannot write " + path + ": the picture could not be encoded";
    return written;
}

std::unique_ptr<FrameSink> StartPngFrames(const std::string& directory, int width, int height,
                                          const DecodedMusic& music, const FrameRange& range,
                                          int fps, std::string& error)
{
    std::error_code failure;
    std::filesystem::create_directories(directory, failure);
    if (failure || !std::filesystem::is_directory(directory)) {
        error = "cannot make the folder " + directory +
                (failure ? ": " + failure.message() : std::string());
        return nullptr;
    }
    return std::make_unique<PngSink>(directory, width, height, music, range, fps);
}
