// Runs a test inside a fresh temporary directory.
#include "tests/support/scoped_work_dir.h"

#include <filesystem>
#include <random>
#include <stdexcept>

#include "platform/log.h"

namespace fs = std::filesystem;

ScopedWorkDir::ScopedWorkDir() : previous(fs::current_path().u8string())
{
    std::random_device seed;
    std::mt19937 pick(seed());
    for (int attempt = 0; attempt < 100 && directory.empty(); ++attempt) {
        const fs::path candidate =
            fs::temp_directory_path() / ("zizidi-test-" + std::to_string(pick()));
        std::error_code error;
        // create_directory makes it only when nothing of that name exists: the directory is ours.
        if (fs::create_directory(candidate, error))
            directory = candidate.u8string();
    }
    if (directory.empty())
        throw std::runtime_error("cannot make a temporary directory");
    fs::current_path(fs::u8path(directory));
}

ScopedWorkDir::~ScopedWorkDir()
{
    std::error_code ignored;
    fs::current_path(fs::u8path(previous), ignored);
    fs::remove_all(fs::u8path(directory), ignored);
}
