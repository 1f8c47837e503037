// A private X server for one end-to-end run, so runs in parallel never share a screen or keys.
#pragma once

#include <string>
#include <sys/types.h>

class XvfbServer {
public:
    XvfbServer();
    ~XvfbServer();
    XvfbServer(const XvfbServer&) = delete;
    XvfbServer& operator=(const XvfbServer&) = delete;

    bool running() const { return pid > 0; }
    const std::string& display() const { return name; }

private:
    pid_t pid = -1;
    std::string name;
};
