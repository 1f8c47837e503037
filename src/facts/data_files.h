// The show's data files, by the names the show opens them, and the order its loading reads the
// pictures in; the generators write the same names.
#pragma once

#include <string>
#include <vector>

namespace dataFiles {

constexpr const char* music = "./data/zelk-zizidi.ogg";
constexpr const char* syncPoints = "./data/syncpoints.ess";
constexpr const char* loadingPicture = "./data/loading.bmp";
constexpr const char* greyTile = "./data/gris.bmp";
constexpr const char* logo = "./data/zizidi.bmp";
constexpr int captionCount = 16;
// Caption n, from 1 to captionCount, without leading zeros.
constexpr const char* captionFormat = "./data/text%d.bmp";

inline std::string Caption(int number)
{
    return "./data/text" + std::to_string(number) + ".bmp";
}

// Every picture as loading reads it: the loading picture, the grey tile twice, the logo, then
// each caption twice, once for itself and once for its mask.
inline std::vector<std::string> PicturesInLoadingOrder()
{
    std::vector<std::string> pictures = {loadingPicture, greyTile, greyTile, logo};
    for (int number = 1; number <= captionCount; ++number) {
        pictures.push_back(Caption(number));
        pictures.push_back(Caption(number));
    }
    return pictures;
}

}  // namespace dataFiles
