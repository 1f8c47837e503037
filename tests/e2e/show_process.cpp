// Runs the real show executable in a working directory of its own and watches it from outside.
#include "tests/e2e/show_process.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <grp.h>
#include <pwd.h>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "tests/support/wait_until.h"

namespace {

// Only a regular file is read: a FIFO put in the log's place would block the reader.
std::string ReadFile(const std::string& path)
{
    if (!std::filesystem::is_regular_file(path))
        return "";
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// The user a root test run becomes for a read-only directory: root writes through any permission
// bits. A mount namespace would do too, but chroots and containers cannot make one.
const passwd* UnprivilegedUser()
{
    return geteuid() == 0 ? getpwnam("nobody") : nullptr;
}

// In the show's process: makes workDir read-only for it, as the unprivileged user when root.
bool EnterReadOnlyDirectory(const std::string& workDir)
{
    if (chmod(workDir.c_str(), 0555) != 0)
        return false;
    const passwd* user = UnprivilegedUser();
    return !user ||
           (setgroups(0, nullptr) == 0 && setgid(user->pw_gid) == 0 && setuid(user->pw_uid) == 0);
}

// What the unprivileged user needs in workDir, which is all it may be able to reach: a copy of
// the program, and of the data where ./data holds links.
std::string CopyForUnprivilegedUser(const std::string& workDir, const std::string& program)
{
    namespace fs = std::filesystem;
    const fs::path data = fs::path(workDir) / "data";
    std::error_code absent;
    for (const auto& entry : fs::directory_iterator(data, absent)) {
        if (!entry.is_symlink())
            continue;
        const fs::path target = fs::read_symlink(entry.path());
        fs::remove(entry.path());
        fs::copy_file(target, entry.path());
    }
    const fs::path copy = fs::path(workDir) / fs::path(program).filename();
    fs::copy_file(program, copy, fs::copy_options::overwrite_existing);
    return copy.string();
}

}  // namespace

std::string WhyNoReadOnlyDirectory()
{
    if (geteuid() != 0)
        return "";
    if (!UnprivilegedUser())
        return "running as root without a user 'nobody' to run the show as, nothing here can "
               "make a directory read-only for it";
    // Whether the user can be taken on and then really cannot write to a read-only directory.
    char scratch[] = "/tmp/zizidi-read-only-XXXXXX";
    if (!mkdtemp(scratch))
        return "cannot make a scratch directory in /tmp";
    const pid_t probe = fork();
    if (probe == 0) {
        const std::string file = std::string(scratch) + "/written";
        _exit(EnterReadOnlyDirectory(scratch) && creat(file.c_str(), 0644) < 0 ? 0 : 1);
    }
    int status = 0;
    waitpid(probe, &status, 0);
    std::filesystem::remove_all(scratch);
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0)
        return "";
    return "running as root, the user 'nobody' cannot be taken on here or still writes to a "
           "read-only directory";
}

void LinkShowData()
{
    std::filesystem::create_directory("data");
    for (const auto& entry : std::filesystem::directory_iterator(ZIZIDI_DATA))
        std::filesystem::create_symlink(entry.path(), "data" / entry.path().filename());
}

ShowProcess::ShowProcess(const std::string& workDir,
                         const std::map<std::string, std::string>& environment,
                         const std::vector<std::string>& arguments, const std::string& program,
                         const std::string& logPath, bool readOnlyDirectory)
    : readOnly(readOnlyDirectory),
      directory(workDir),
      log(logPath.empty() ? workDir + "/demo.log" : logPath)
{
    const std::string path =
        readOnly && UnprivilegedUser() ? CopyForUnprivilegedUser(workDir, program) : program;
    std::vector<const char*> argv{path.c_str()};
    for (const std::string& argument : arguments)
        argv.push_back(argument.c_str());
    argv.push_back(nullptr);
    pid = fork();
    if (pid != 0)
        return;
    for (int signalNumber : {SIGINT, SIGTERM, SIGHUP})
        std::signal(signalNumber, SIG_DFL);
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    for (const auto& [name, value] : environment) {
        if (value.empty())
            unsetenv(name.c_str());
        else
            setenv(name.c_str(), value.c_str(), 1);
    }
    if (chdir(workDir.c_str()) != 0)
        _exit(126);
    int errors = open("stderr.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
    int output = open("stdout.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(errors, STDERR_FILENO);
    dup2(output, STDOUT_FILENO);
    if (readOnlyDirectory && !EnterReadOnlyDirectory(workDir))
        _exit(125);
    execv(path.c_str(), const_cast<char* const*>(argv.data()));
    _exit(127);
}

ShowProcess::~ShowProcess()
{
    if (!PollExit()) {
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
    }
    if (readOnly)
        chmod(directory.c_str(), 0700);  // so that the directory can be removed again
}

bool ShowProcess::Running()
{
    return !PollExit();
}

bool ShowProcess::PollExit()
{
    if (!exited && pid > 0 && waitpid(pid, &status, WNOHANG) == pid)
        exited = true;
    return exited;
}

bool ShowProcess::WaitForLog(const std::string& text, double timeoutSeconds)
{
    const auto deadline = DeadlineIn(timeoutSeconds);
    while (Log().find(text) == std::string::npos) {
        if (PollExit())
            return Log().find(text) != std::string::npos;
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        usleep(50000);
    }
    return true;
}

int ShowProcess::WaitForExit(double timeoutSeconds)
{
    const auto deadline = DeadlineIn(timeoutSeconds);
    while (!PollExit() && std::chrono::steady_clock::now() < deadline)
        usleep(50000);
    if (!PollExit()) {
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
        exited = true;
        return -1;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int ShowProcess::EndingSignal() const
{
    return exited && WIFSIGNALED(status) ? WTERMSIG(status) : 0;
}

void ShowProcess::Signal(int signalNumber)
{
    if (!exited)
        kill(pid, signalNumber);
}

std::string ShowProcess::Log() const
{
    return ReadFile(log);
}

std::string ShowProcess::StandardOutput() const
{
    return ReadFile(directory + "/stdout.txt");
}

std::string ShowProcess::StandardError() const
{
    return ReadFile(directory + "/stderr.txt");
}
