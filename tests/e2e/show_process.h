// Runs the real show executable in a working directory of its own and watches it from outside.
#pragma once

#include <map>
#include <string>
#include <sys/types.h>
#include <vector>

// Why this environment cannot give the show a read-only working directory, or "" when it can.
std::string WhyNoReadOnlyDirectory();

// Fills ./data with links to the shipped data, as the show finds it in the repository.
void LinkShowData();

class ShowProcess {
public:
    // Starts program (the show built here by default) in workDir with these arguments and these
    // environment variables changed (an empty value unsets), with every signal at its default
    // action as a shell or supervisor starts a program. Its log is read from logPath, by default
    // "demo.log" in workDir. With readOnlyDirectory the program sees workDir read-only; as root
    // it then runs as the user nobody, from copies of itself and of ./data in workDir.
    ShowProcess(const std::string& workDir, const std::map<std::string, std::string>& environment,
                const std::vector<std::string>& arguments = {},
                const std::string& program = ZIZIDI_SHOW, const std::string& logPath = "",
                bool readOnlyDirectory = false);
    ~ShowProcess();
    ShowProcess(const ShowProcess&) = delete;
    ShowProcess& operator=(const ShowProcess&) = delete;

    // True once "demo.log" holds the text; false after the timeout or when the show has ended.
    bool WaitForLog(const std::string& text, double timeoutSeconds);
    // False once the show has ended.
    bool Running();
    // The exit code, or -1 when the show did not exit in time (it is then killed) or died of a signal.
    int WaitForExit(double timeoutSeconds);
    // The signal that ended the show, 0 when it exited by itself or has not ended.
    int EndingSignal() const;
    void Signal(int signalNumber);

    std::string Log() const;
    std::string StandardOutput() const;
    std::string StandardError() const;

private:
    pid_t pid = -1;
    int status = 0;
    bool exited = false;
    bool readOnly = false;
    std::string directory;
    std::string log;

    bool PollExit();
};
