// How long the process has been running, counted from its launch by the kernel.
#pragma once

// Seconds since the process was started, with the kernel's start-time resolution (usually 10 ms);
// negative when the system does not tell.
double SecondsSinceLaunch();
