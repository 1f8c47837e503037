// An X server with two monitors, as a laptop with a projector has: Xorg's dummy driver, whose
// outputs the window library lists as monitors (Xvfb has only one).
#pragma once

#include <string>

#include "tests/e2e/xvfb_server.h"

class TwoMonitorServer : public PrivateXServer {
public:
    // Monitor 1, the primary, is 1024x768 at 0,0; monitor 2 is 1280x1024 at 1024,0. Both offer
    // 800x600 as well.
    TwoMonitorServer();
    ~TwoMonitorServer();

    // False, with the reason, when this machine cannot run such a server (no Xorg or dummy
    // driver, not root) or the monitors could not be set up.
    bool ready(std::string& reason) const;

private:
    std::string directory;
    std::string failure;
};
