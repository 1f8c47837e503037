// Runs the real show executable in a working directory of its own and watches it from outside.
#include "tests/e2e/show_process.h"

#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sched.h>
#include <sstream>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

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

// A private mount namespace where workDir is a read-only bind mount of itself; root writes
// through any permission bits, so only the mount makes the directory read-only for it.
bool MountReadOnly(const std::string& workDir)
{
    if (geteuid() != 0)
        return chmod(workDir.c_str(), 0555) == 0;
    return unshare(CLONE_NEWNS) == 0 &&
           mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
           mount(workDir.c_str(), workDir.c_str(), nullptr, MS_BIND, nullptr) == 0 &&
           mount(nullptr, workDir.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
}

}  // namespace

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
    std::vector<const char*> argv{program.c_str()};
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
    // Entered again after mounting, so that the working directory is the read-only one.
    if (readOnlyDirectory && (!MountReadOnly(workDir) || chdir(workDir.c_str()) != 0))
        _exit(125);
    execv(program.c_str(), const_cast<char* const*>(argv.data()));
    _exit(127);
}

ShowProcess::~ShowProcess()
{
    if (!PollExit()) {
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
    }
    if (readOnly && geteuid() != 0)
        chmod(directory.c_str(), 0700);  // so that the directory can be removed again
}

bool ShowProcess::PollExit()
{
    if (!exited && pid > 0 && waitpid(pid, &status, WNOHANG) == pid)
        exited = true;
    return exited;
}

bool ShowProcess::WaitForLog(const std::string& text, double timeoutSeconds)
{
    for (double waited = 0; waited < timeoutSeconds; waited += 0.05) {
        if (Log().find(text) != std::string::npos)
            return true;
        if (PollExit())
            return Log().find(text) != std::string::npos;
        usleep(50000);
    }
    return false;
}

int ShowProcess::WaitForExit(double timeoutSeconds)
{
    for (double waited = 0; waited < timeoutSeconds && !PollExit(); waited += 0.05)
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
