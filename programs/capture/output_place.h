// Whether the capture's output can be made where it is asked for, known before anything is
// rendered.
#pragma once

#include <string>

// Why no video file can be written at path, empty when one can: standard output ("-") is not a
// file, the folder it goes in must exist, the path must not be a folder or anything but a
// regular file, and the place must take a new file or the old one must be writable. Nothing is
// left behind by the check.
std::string VideoFileProblem(const std::string& path);

// Why no frames can be written into the folder, empty when they can: it, or the folder above it
// where it would be made, must be a folder that takes new files. Nothing is made.
std::string FrameFolderProblem(const std::string& folder);

// Where the poster of the video at path goes: the same name ending in .png.
std::string PosterPath(const std::string& videoPath);
