// Xorg with the dummy video driver, its first two outputs enabled side by side with xrandr.
#include "tests/e2e/two_monitor_server.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace {

constexpr const char* dummyDriver = "/usr/lib/xorg/modules/drivers/dummy_drv.so";

// Input devices are left alone: the server must not take a developer's keyboard.
constexpr const char* configuration = R"(Section "ServerFlags"
  Option "AutoAddDevices" "false"
  Option "AutoEnableDevices" "false"
EndSection
Section "Device"
  Identifier "dummy"
  Driver "dummy"
  VideoRam 256000
EndSection
Section "Screen"
  Identifier "screen"
  Device "dummy"
  DefaultDepth 24
  SubSection "Display"
    Depth 24
    Virtual 2304 1024
  EndSubSection
EndSection
)";

// The xrandr steps after the server is up; each must succeed.
const char* const monitorSetup[] = {
    "--newmode 1280x1024 108.00 1280 1328 1440 1688 1024 1025 1028 1066 +hsync +vsync",
    "--addmode DUMMY1 1280x1024",
    "--addmode DUMMY1 800x600",
    "--output DUMMY0 --mode 1024x768 --pos 0x0 --primary",
    "--output DUMMY1 --mode 1280x1024 --pos 1024x0",
    // The driver reports the second output connected only once asked to probe its outputs,
    // which the window library's cheaper question never does.
    "--query",
};

}  // namespace

TwoMonitorServer::TwoMonitorServer()
{
    if (geteuid() != 0 || !std::filesystem::exists(dummyDriver)) {
        failure = "needs root and Xorg's dummy driver (xserver-xorg-video-dummy)";
        return;
    }
    char pattern[] = "/tmp/zizidi-xorg-XXXXXX";
    if (!mkdtemp(pattern)) {
        failure = "cannot make a directory for the server's configuration";
        return;
    }
    directory = pattern;
    std::ofstream(directory + "/xorg.conf") << configuration;
    Start("Xorg", {"-config", directory + "/xorg.conf", "-logfile", directory + "/xorg.log",
                   "-noreset", "-nolisten", "tcp", "-novtswitch", "-sharevts"});
    if (!running()) {
        failure = "Xorg did not start; see " + directory + "/xorg.log";
        return;
    }
    for (const char* step : monitorSetup) {
        const std::string command = "DISPLAY=" + display() + " xrandr " + step + " >/dev/null 2>&1";
        if (std::system(command.c_str()) != 0) {
            failure = std::string("xrandr ") + step + " failed";
            return;
        }
    }
}

TwoMonitorServer::~TwoMonitorServer()
{
    // The server must be gone before its configuration is.
    Stop();
    if (!directory.empty())
        std::filesystem::remove_all(directory);
}

bool TwoMonitorServer::ready(std::string& reason) const
{
    reason = failure;
    return failure.empty();
}
