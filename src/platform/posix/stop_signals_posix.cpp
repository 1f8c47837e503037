// The stop signals: a handler that notes which signal came, and the ending by that signal.
#include "platform/stop_signals.h"

#include <atomic>
#include <csignal>

namespace {

constexpr int stopSignals[] = {SIGINT, SIGTERM, SIGHUP};

// Any thread may take the signal; the main thread reads the note between frames.
std::atomic<int> requestedSignal{0};
static_assert(std::atomic<int>::is_always_lock_free, "the handler may only touch lock-free state");

void NoteStopRequest(int signalNumber)
{
    int none = 0;
    requestedSignal.compare_exchange_strong(none, signalNumber);
}

}  // namespace

void CatchStopSignals()
{
    struct sigaction action = {};
    action.sa_handler = NoteStopRequest;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;  // library calls under way simply go on
    for (int signalNumber : stopSignals) {
        struct sigaction previous = {};
        sigaction(signalNumber, nullptr, &previous);
        if (previous.sa_handler != SIG_IGN)
            sigaction(signalNumber, &action, nullptr);
    }
}

bool StopRequested()
{
    return requestedSignal.load() != 0;
}

void EndByStopSignal()
{
    const int signalNumber = requestedSignal.load();
    if (signalNumber == 0)
        return;
    std::signal(signalNumber, SIG_DFL);
    sigset_t unblocked;
    sigemptyset(&unblocked);
    sigaddset(&unblocked, signalNumber);
    pthread_sigmask(SIG_UNBLOCK, &unblocked, nullptr);
    raise(signalNumber);
}

const char* StopRequestsHelp()
{
    return "Ctrl+C, SIGTERM and\nSIGHUP end it the same way.\n";
}

const char* StopExitStatusHelp()
{
    return "after Ctrl+C, SIGTERM or SIGHUP it ends by that signal (130, 143, 129).\n";
}
