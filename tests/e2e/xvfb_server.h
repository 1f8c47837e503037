// A private X server for one end-to-end run, so runs in parallel never share a screen or keys.
#pragma once

#include <string>
#include <sys/types.h>
#include <vector>

// Any X server started on a free display number, stopped when this goes.
class PrivateXServer {
public:
    ~PrivateXServer();
    PrivateXServer(const PrivateXServer&) = delete;
    PrivateXServer& operator=(const PrivateXServer&) = delete;

    bool running() const { return pid > 0; }
    // Ends the server at once, as a crash or a killed session would, cutting every client off.
    void Kill();
    const std::string& display() const { return name; }

protected:
    PrivateXServer() = default;
    // Runs program with the arguments on a display it picks itself; returns once it is ready.
    void Start(const std::string& program, const std::vector<std::string>& arguments);
    // Ends the server and waits for it; nothing when it is not running.
    void Stop();

private:
    void End(int signalNumber);

    pid_t pid = -1;
    std::string name;
};

class XvfbServer : public PrivateXServer {
public:
    // A screen of this size and depth, e.g. "1920x1080x24".
    explicit XvfbServer(const std::string& screen = "800x600x24");
};
