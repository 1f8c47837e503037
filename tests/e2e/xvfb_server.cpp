// A private X server for one end-to-end run: any server, and Xvfb.
#include "tests/e2e/xvfb_server.h"

#include <csignal>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

bool Exists(const std::string& path)
{
    struct stat status;
    return stat(path.c_str(), &status) == 0;
}

}  // namespace

void PrivateXServer::Start(const std::string& program, const std::vector<std::string>& arguments)
{
    // -displayfd would be tidier, but a free number picked here keeps the start simple to follow.
    for (int number = 140 + getpid() % 200; number < 400; ++number) {
        std::string socket = "/tmp/.X11-unix/X" + std::to_string(number);
        std::string lock = "/tmp/.X" + std::to_string(number) + "-lock";
        if (Exists(socket) || Exists(lock))
            continue;
        name = ":" + std::to_string(number);
        pid = fork();
        if (pid == 0) {
            int null = open("/dev/null", O_WRONLY);
            dup2(null, STDOUT_FILENO);
            dup2(null, STDERR_FILENO);
            std::vector<const char*> command = {program.c_str(), name.c_str()};
            for (const std::string& argument : arguments)
                command.push_back(argument.c_str());
            command.push_back(nullptr);
            execvp(program.c_str(), const_cast<char* const*>(command.data()));
            _exit(127);
        }
        for (int wait = 0; wait < 100 && !Exists(socket); ++wait) {
            if (waitpid(pid, nullptr, WNOHANG) == pid) {
                pid = -1;  // lost the race for this number; try the next
                break;
            }
            usleep(50000);
        }
        if (pid > 0 && Exists(socket))
            return;
        if (pid > 0) {
            kill(pid, SIGTERM);
            waitpid(pid, nullptr, 0);
            pid = -1;
        }
    }
}

PrivateXServer::~PrivateXServer()
{
    Stop();
}

void PrivateXServer::Stop()
{
    End(SIGTERM);
}

void PrivateXServer::Kill()
{
    End(SIGKILL);
}

void PrivateXServer::End(int signalNumber)
{
    if (pid > 0) {
        kill(pid, signalNumber);
        waitpid(pid, nullptr, 0);
    }
    pid = -1;
}

XvfbServer::XvfbServer(const std::string& screen)
{
    // -noreset: like a desktop, which always has clients, the server keeps its state (a key held
    // down, say) when its last client leaves.
    Start("Xvfb", {"-screen", "0", screen, "-nolisten", "tcp", "-noreset"});
}
