// Telling a picture's format from its path's extension.
#include "imagelib/picture_format.h"

#include <cctype>
#include <cstring>
#include <initializer_list>

namespace {

bool EqualIgnoringCase(const char* a, const char* b)
{
    for (; *a && *b; ++a, ++b) {
        // The casts matter because tolower is undefined for negative values, which a plain char
        // above 127 may hold.
        if (std::tolower(static_cast<unsigned char>(*a)) !=
            std::tolower(static_cast<unsigned char>(*b)))
            return false;
    }
    // True only when both strings ended together: "bm" against "bmp" compares the terminator with
    // 'p' and fails.
    return *a == *b;
}

}  // namespace

PictureFormat PictureFormatOf(const char* path)
{
    // The whole path is searched, so "a.b/c" yields "b/c", which matches no name and gives other.
    const char* dot = std::strrchr(path, '.');
    if (!dot)
        return PictureFormat::other;
    const char* extension = dot + 1;
    for (const char* name : {"bmp", "dib"}) {
        if (EqualIgnoringCase(extension, name))
            return PictureFormat::bmp;
    }
    for (const char* name : {"tga", "vda", "icb", "vst"}) {
        if (EqualIgnoringCase(extension, name))
            return PictureFormat::tga;
    }
    return PictureFormat::other;
}
