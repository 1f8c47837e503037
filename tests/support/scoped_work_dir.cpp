// Runs a test inside a fresh temporary directory.
#include "tests/support/scoped_work_dir.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <unistd.h>

#include "platform/log.h"

ScopedWorkDir::ScopedWorkDir() : previous(std::filesystem::current_path().string())
{
    std::string pattern = (std::filesystem::temp_directory_path() / "zizidi-test-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a temporary directory");
    directory = pattern;
    std::filesystem::current_path(directory);
    PlaceLogIn("");
}

ScopedWorkDir::~ScopedWorkDir()
{
    std::error_code ignored;
    std::filesystem::current_path(previous, ignored);
    std::filesystem::remove_all(directory, ignored);
}
