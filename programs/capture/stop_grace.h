// How long, once a stop is asked for, the capture waits for its encoder to take what it has been
// handed before it ends the encoder: a stop ends the capture within seconds whatever the encoder
// does.
#pragma once

#include <atomic>
#include <chrono>

class StopGrace {
public:
    explicit StopGrace(std::chrono::seconds grace);

    // True once a stop request has been seen longer ago than the grace. Any thread may ask.
    bool Over();
    long long Seconds() const { return grace.count(); }

private:
    using Clock = std::chrono::steady_clock;

    const std::chrono::seconds grace;
    // When a stop request was first seen, in the clock's ticks; 0 before.
    std::atomic<Clock::rep> stopSeen{0};
};
