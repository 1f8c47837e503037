// Waiting in tests by events and a steady clock: a busy machine stretches a count of naps, and a
// fixed sleep decides nothing.
#pragma once

#include <chrono>
#include <functional>

// The moment this many seconds from now on the steady clock.
std::chrono::steady_clock::time_point DeadlineIn(double seconds);

// Polls every millisecond until done() holds; false when it still does not after timeoutSeconds.
bool WaitUntil(const std::function<bool()>& done, double timeoutSeconds = 10.0);
