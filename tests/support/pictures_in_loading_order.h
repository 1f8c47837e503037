// The order the show's loading reads its pictures in, as the tests of the log and the pictures
// expect it.
#pragma once

#include <string>
#include <vector>

#include "facts/data_files.h"

// Every picture as loading reads it: the loading picture, the grey tile twice, the logo, then
// each caption twice, once for itself and once for its mask.
inline std::vector<std::string> PicturesInLoadingOrder()
{
    using namespace dataFiles;
    std::vector<std::string> pictures = {loadingPicture, greyTile, greyTile, logo};
    for (int number = 1; number <= captionCount; ++number) {
        pictures.push_back(Caption(number));
        pictures.push_back(Caption(number));
    }
    return pictures;
}
