// Runs a test inside a fresh temporary directory.
#include "tests/support/scoped_work_dir.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <stdexcept>

#include "platform/log.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* runVariable = "ZIZIDI_TEST_RUN";

// The process that started the run, handed down to any child it starts through the environment.
std::string RunName()
{
    // Found already set in a child process and on every later call in this one, so all of them
    // share one name.
    if (const char* run = std::getenv(runVariable))
        return run;
    std::random_device random;
    const std::string run = std::to_string(random()) + std::to_string(random());
#ifdef _WIN32
    _putenv_s(runVariable, run.c_str());
#else
    setenv(runVariable, run.c_str(), 1);
#endif
    return run;
}

std::string CurrentTestName()
{
    const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
    std::string name = test ? std::string(test->test_suite_name()) + "." + test->name() : "none";
    // Parameterised tests have slashes in their names, which would otherwise split the directory
    // name into nested paths.
    for (char& c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.')
            c = '_';
    }
    return name;
}

// Counts the directories made within the current test.
int NextIndexInTest(const std::string& test)
{
    // Restarts at 1 when the test name changes, so a child that runs just one test counts as its
    // parent did: the second directory is 2 in both.
    static std::string lastTest;
    static int index = 0;
    if (test != lastTest) {
        lastTest = test;
        index = 0;
    }
    return ++index;
}

}  // namespace

ScopedWorkDir::ScopedWorkDir() : previous(fs::current_path().u8string())
{
    const std::string test = CurrentTestName();
    const fs::path candidate =
        fs::temp_directory_path() /
        ("zizidi-test-" + RunName() + "-" + test + "-" + std::to_string(NextIndexInTest(test)));
    std::error_code error;
    // An existing directory is no error here, which lets a child enter the one its parent made.
    fs::create_directories(candidate, error);
    if (error)
        throw std::runtime_error("cannot make a temporary directory");
    directory = candidate.u8string();
    fs::current_path(candidate);
    PlaceLogIn("");
}

ScopedWorkDir::~ScopedWorkDir()
{
    // The error-code overloads keep a failed cleanup from throwing out of the destructor.
    std::error_code ignored;
    // Step out first, since Windows refuses to remove a process's current directory.
    fs::current_path(fs::u8path(previous), ignored);
    fs::remove_all(fs::u8path(directory), ignored);
}
