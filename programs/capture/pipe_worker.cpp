// The end of a pipe-writing thread.
#include "programs/capture/pipe_worker.h"

bool PipeWorker::Finish(std::string& error)
{
    {
        std::lock_guard<std::mutex> lock(mutex);
        finishing = true;
    }
    changed.notify_all();
    if (thread.joinable())
        thread.join();
    error = failure;
    return failure.empty();
}
