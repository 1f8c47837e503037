// The grace counts from the first time anyone asks after the stop request arrived.
#include "programs/capture/stop_grace.h"

#include "platform/stop_signals.h"

StopGrace::StopGrace(std::chrono::seconds grace) : grace(grace) {}

bool StopGrace::Over()
{
    if (!StopRequested())
        return false;
    const Clock::rep now = Clock::now().time_since_epoch().count();
    Clock::rep seen = 0;
    if (stopSeen.compare_exchange_strong(seen, now))
        return false;
    return Clock::duration(now - seen) > grace;
}
