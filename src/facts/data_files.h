// The show's data files, by the names the show opens them; the generators write the same names.
#pragma once

#include <string>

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

}  // namespace dataFiles
