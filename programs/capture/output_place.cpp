// The checks try what the output will do: make a file in the folder, or open the old one for
// writing, and take away what they made.
#include "programs/capture/output_place.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

constexpr mode_t newFileMode = 0666;

std::string SystemText(int error)
{
    return std::strerror(error);
}

// Why a new file cannot be made at path (whose folder exists), or the old one not written.
std::string WriteProblem(const std::string& path)
{
    int file = open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, newFileMode);
    const bool made = file >= 0;
    if (!made && errno == EEXIST)
        file = open(path.c_str(), O_WRONLY | O_CLOEXEC);
    if (file < 0)
        return SystemText(errno);
    close(file);
    if (made)
        unlink(path.c_str());
    return "";
}

}  // namespace

std::string VideoFileProblem(const std::string& path)
{
    if (path == "-")
        return "the video is written to a file; standard output ('-') cannot take it";
    std::error_code error;
    const fs::file_status status = fs::symlink_status(path, error);
    if (fs::is_directory(fs::status(path, error)))
        return path + " is a folder";
    if (fs::exists(status) && !fs::is_regular_file(fs::status(path, error)))
        return path + " is not a regular file";
    const fs::path folder = fs::path(path).parent_path();
    const fs::path place = folder.empty() ? fs::path(".") : folder;
    if (!fs::is_directory(fs::status(place, error)))
        return "the folder " + place.string() + " does not exist";
    const std::string problem = WriteProblem(path);
    return problem.empty() ? "" : path + ": " + problem;
}

std::string FrameFolderProblem(const std::string& folder)
{
    if (folder == "-")
        return "frames are written into a folder; standard output ('-') cannot take them";
    std::error_code error;
    // The folder, or the nearest folder above it that exists, where the rest will be made.
    fs::path place = fs::absolute(folder, error);
    while (!fs::exists(fs::status(place, error)) && place.has_relative_path())
        place = place.parent_path();
    if (!fs::is_directory(fs::status(place, error)))
        return place.string() + " is not a folder";
    std::string probe = (place / ".zizidi-capture-XXXXXX").string();
    if (!mkdtemp(probe.data()))
        return "cannot write into " + place.string() + ": " + SystemText(errno);
    rmdir(probe.c_str());
    return "";
}

std::string PosterPath(const std::string& videoPath)
{
    return fs::path(videoPath).replace_extension(".png").string();
}
