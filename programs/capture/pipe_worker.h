// What a thread writing to a pipe shares with its caller, and how the caller ends it.
#pragma once

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

struct PipeWorker {
    std::mutex mutex;
    // Notified on every change that either side may be waiting for.
    std::condition_variable changed;
    // Set by Finish: the thread writes what it may still write, then returns.
    bool finishing = false;
    // The system's text for the first failed write, or why the thread gave up; empty till then.
    std::string failure;
    std::thread thread;

    // Asks the thread to finish, waits for it, then gives its failure. False when it failed.
    bool Finish(std::string& error);
};
