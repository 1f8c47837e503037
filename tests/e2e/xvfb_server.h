// A private X server for one end-to-end run, so runs in parallel never share a screen or keys.
#pragma once

#include <string>
#include <sys/types.h>

class XvfbServer {
public:
    // A screen of this size and depth, e.g. "1920x1080x24".
    explicit XvfbServer(const std::string& screen = "800x600x24");
    ~XvfbServer();
    XvfbServer(const XvfbServer&) = delete;
    XvfbServer& operator=(const XvfbServer&) = delete;

    bool running() const { return pid > 0; }
    // Ends the server at once, as a crash or a killed session would, cutting every client off.
    void Kill();
    const std::string& display() const { return name; }

private:
    pid_t pid = -1;
    std::string name;
};
