// Runs a test inside a fresh temporary directory, with the show's log kept there as the show keeps
// it, so files it writes (such as "demo.log") never collide with other tests or the repository.
#pragma once

#include <string>

class ScopedWorkDir {
public:
    ScopedWorkDir();
    ~ScopedWorkDir();
    ScopedWorkDir(const ScopedWorkDir&) = delete;
    ScopedWorkDir& operator=(const ScopedWorkDir&) = delete;

    const std::string& path() const { return directory; }

private:
    std::string previous;
    std::string directory;
};
