// PNG through DevIL, the image library the show already reads its pictures with.
#include "generators/pictures/png_writer.h"

#include <IL/il.h>

#include <vector>

bool WritePng(const RgbCanvas& canvas, const std::string& path)
{
    // A new DevIL image counts its rows from the bottom, so the canvas goes in flipped.
    const RgbCanvas bottomUp = canvas.FlippedVertically();
    std::vector<ILubyte> bytes;
    bytes.reserve(static_cast<std::size_t>(canvas.Width()) * canvas.Height() * 3);
    for (int y = 0; y < bottomUp.Height(); ++y) {
        for (int x = 0; x < bottomUp.Width(); ++x) {
            const Rgb pixel = bottomUp.At(x, y);
            bytes.insert(bytes.end(), {pixel.r, pixel.g, pixel.b});
        }
    }
    ilInit();
    ilEnable(IL_FILE_OVERWRITE);
    ILuint image = 0;
    ilGenImages(1, &image);
    ilBindImage(image);
    const bool saved =
        ilTexImage(canvas.Width(), canvas.Height(), 1, 3, IL_RGB, IL_UNSIGNED_BYTE, bytes.data()) &&
        ilSaveImage(path.c_str());
    ilDeleteImages(1, &image);
    return saved;
}
