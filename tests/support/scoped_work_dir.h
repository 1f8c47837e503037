// Runs a test inside a fresh temporary directory, with the show's log kept there as the show keeps
// it, so files it writes (such as "demo.log") never collide with other tests or the repository.
#pragma once

#include <string>

// The directory is named after the test run, the test and its count within the test, so that a
// death test's child, which on Windows runs the test again from its start in a new process,
// works in the directory its parent made.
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
