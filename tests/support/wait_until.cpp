/*
 * Turns a span of seconds into a steady-clock deadline and polls a condition until it holds or
 * that deadline passes.
 */
#include "tests/support/wait_until.h"

#include <thread>

std::chrono::steady_clock::time_point DeadlineIn(double seconds)
{
    return std::chrono::steady_clock::now() +
           std::chrono::duration_cast<std::chrono::steady_clock::duration>(
               std::chrono::duration<double>(seconds));
}

bool WaitUntil(const std::function<bool()>& done, double timeoutSeconds)
{
    const auto deadline = DeadlineIn(timeoutSeconds);
    // The condition is tested before the clock, so one that already holds succeeds even with a
    // zero timeout.
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}
