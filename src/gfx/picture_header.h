// Checks a picture file's header before DevIL decodes it, as DevIL trusts what headers claim.
#pragma once

// The widest and tallest picture accepted: four times the side of the show's largest pictures
// (512), more than its screen shows of one. A picture is read whole, however long that takes, and
// a stop request waits for it: at this size reading one takes a small part of a second, where an
// 8192 x 8192 caption held a stop for many seconds.
constexpr int largestPictureSide = 2048;

// Null when DevIL may read the picture at path, else a short reason for refusing it. BMP and TGA
// files are checked, recognised by the extension as DevIL recognises them; files of any other
// extension, and files that cannot be opened, are left to DevIL and its own error texts.
const char* PictureHeaderProblem(const char* path);
