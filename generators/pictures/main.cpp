// Writes the show's pictures into ./data/ of the working directory and its desktop icon, as PNG
// and as a Windows icon, into ./packaging/ (run it from the repository root).
#include "facts/data_files.h"
#include "generators/pictures/bmp_writer.h"
#include "generators/pictures/caption_pictures.h"
#include "generators/pictures/font_face.h"
#include "generators/pictures/grey_tile.h"
#include "generators/pictures/ico_writer.h"
#include "generators/pictures/icon_picture.h"
#include "generators/pictures/loading_picture.h"
#include "generators/pictures/logo_picture.h"
#include "generators/pictures/png_writer.h"

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

const char* const dataDirectory = "data";

bool Save(const RgbCanvas& canvas, const std::string& path)
{
    if (canvas.Width() == 0 || !WriteBmp(canvas, path)) {
        std::fprintf(stderr, "make_pictures: could not make %s\n", path.c_str());
        return false;
    }
    std::printf("%s %dx%d\n", path.c_str(), canvas.Width(), canvas.Height());
    return true;
}

// The show flips every picture vertically after loading it and then draws its quads with texture
// row 0 at the bottom, so pictures shown as quads are stored upside down to appear upright. The
// logo is read as a map with row 0 at the grid's far edge, which is the first row after that flip:
// it is stored upright.
bool SaveForQuad(const RgbCanvas& canvas, const std::string& path)
{
    return Save(canvas.FlippedVertically(), path);
}

// The desktop icon goes with the install files, not with the show's data: PNG for Linux
// desktops, ICO for Windows.
bool SaveIcon(const RgbCanvas& canvas)
{
    const std::string pngPath = "./packaging/zizidi.png";
    const std::string icoPath = "./packaging/zizidi.ico";
    if (canvas.Width() == 0 || !WritePng(canvas, pngPath) || !WriteIco(canvas, icoPath)) {
        std::fprintf(stderr, "make_pictures: could not make %s and %s\n", pngPath.c_str(),
                     icoPath.c_str());
        return false;
    }
    for (const std::string& path : {pngPath, icoPath})
        std::printf("%s %dx%d\n", path.c_str(), canvas.Width(), canvas.Height());
    return true;
}

}  // namespace

int main()
{
    FontFace bold(boldFontPath);
    if (!bold.IsOpen()) {
        std::fprintf(stderr, "make_pictures: cannot open %s\n", boldFontPath);
        return 1;
    }
    std::error_code directoryError;
    std::filesystem::create_directories(dataDirectory, directoryError);

    bool ok = SaveForQuad(MakeLoadingPicture(bold), dataFiles::loadingPicture);
    ok = Save(MakeGreyTile(), dataFiles::greyTile) && ok;
    ok = Save(MakeLogoPicture(), dataFiles::logo) && ok;
    for (std::size_t index = 0; index < CaptionTexts().size(); ++index) {
        const RgbCanvas caption = MakeCaptionPicture(bold, index);
        const std::string name = dataFiles::Caption(int(index) + 1);
        const int nearKey = CountNearKeyPixels(caption);
        if (nearKey > 0) {
            std::fprintf(stderr, "make_pictures: %s has %d pixels close to the key colour\n",
                         name.c_str(), nearKey);
            ok = false;
            continue;
        }
        ok = SaveForQuad(caption, name) && ok;
    }
    ok = SaveIcon(MakeIconPicture(bold)) && ok;
    return ok ? 0 : 1;
}
