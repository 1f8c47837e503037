// A private X server for one end-to-end run: any server, and Xvfb.
#include "tests/e2e/xvfb_server.h"

#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int startTimeoutMilliseconds = 30000;

// The display number the server writes to its -displayfd once it is ready, or "" when it ends
// (or closes the pipe) first.
std::string ReadDisplayNumber(int descriptor)
{
    std::string number;
    pollfd ready{descriptor, POLLIN, 0};
    char digit;
    while (poll(&ready, 1, startTimeoutMilliseconds) == 1 && read(descriptor, &digit, 1) == 1) {
        if (digit == '\n')
            return number;
        number += digit;
    }
    return "";
}

}  // namespace

void PrivateXServer::Start(const std::string& program, const std::vector<std::string>& arguments)
{
    // The server picks a free display itself: the number must be free of every server that
    // shares this network namespace, which the files in /tmp cannot tell in a chroot.
    int displayPipe[2];
    if (pipe2(displayPipe, O_CLOEXEC) != 0)
        return;
    pid = fork();
    if (pid == 0) {
        int null = open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
        fcntl(displayPipe[1], F_SETFD, 0);
        const std::string descriptor = std::to_string(displayPipe[1]);
        std::vector<const char*> command = {program.c_str(), "-displayfd", descriptor.c_str()};
        for (const std::string& argument : arguments)
            command.push_back(argument.c_str());
        command.push_back(nullptr);
        execvp(program.c_str(), const_cast<char* const*>(command.data()));
        _exit(127);
    }
    close(displayPipe[1]);
    const std::string number = pid > 0 ? ReadDisplayNumber(displayPipe[0]) : "";
    close(displayPipe[0]);
    if (number.empty())
        End(SIGTERM);
    else
        name = ":" + number;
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
