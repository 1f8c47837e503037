// The picture format a path names, told by its extension as DevIL tells it.
#pragma once

enum class PictureFormat { bmp, tga, other };

// What follows the path's last dot, in any case: bmp or dib for a bitmap, tga, vda, icb or vst
// for a targa; anything else, or no dot, is other (DevIL then guesses from the content).
PictureFormat PictureFormatOf(const char* path);
