// The show's entry point: start-up, the frame loop, the end.
#include <cstdio>

#include "app/show.h"
#include "platform/log.h"

int main()
{
    if (!OpenShowWindow(ShowSettings{})) {
        constexpr const char* windowError = "Error: cannot open the 800x600 full-screen window\n";
        LogMessage("%s", windowError);
        std::fputs(windowError, stderr);
        return 1;
    }
    LoadShow();
    RunShow();
    return 0;
}
