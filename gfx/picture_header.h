// Checks a picture file's header before DevIL decodes it, as DevIL trusts what headers claim.
#pragma once

// The widest and tallest picture accepted: far above any of the show's, and far below the sizes
// at which DevIL's own arithmetic fails.
constexpr int largestPictureSide = 8192;

// Null when DevIL may read the picture at path, else a short reason for refusing it. BMP and TGA
// files are checked, recognised by the extension as DevIL recognises them; files of any other
// extension, and files that cannot be opened, are left to DevIL and its own error texts.
const char* PictureHeaderProblem(const char* path);
