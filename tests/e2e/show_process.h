// Runs the real show executable in a working directory of its own and watches it from outside.
#pragma once

#include <map>
#include <string>
#include <sys/types.h>

class ShowProcess {
public:
    // Starts the show in workDir with these environment variables changed (an empty value unsets).
    ShowProcess(const std::string& workDir, const std::map<std::string, std::string>& environment);
    ~ShowProcess();
    ShowProcess(const ShowProcess&) = delete;
    ShowProcess& operator=(const ShowProcess&) = delete;

    // True once "demo.log" holds the text; false after the timeout or when the show has ended.
    bool WaitForLog(const std::string& text, double timeoutSeconds);
    // The exit code, or -1 when the show did not exit in time (it is then killed) or died of a signal.
    int WaitForExit(double timeoutSeconds);

    std::string Log() const;
    std::string StandardError() const;

private:
    pid_t pid = -1;
    int status = 0;
    bool exited = false;
    std::string directory;

    bool PollExit();
};
