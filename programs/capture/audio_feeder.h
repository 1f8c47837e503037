// Feeds the video's music to the encoder through a pipe of its own, never further than its caller
// allows, and ends the pipe as soon as the whole music is written: a reader waiting for the end
// of its last packet then waits for nothing else.
#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "programs/capture/pipe_worker.h"
#include "programs/capture/pipe_write.h"

class AudioFeeder {
public:
    // bytes: the whole stretch's samples as the encoder reads them. Writes to the descriptor,
    // which it makes non-blocking and closes when its thread ends, from a thread of its own;
    // every wait ends once giveUp says so.
    AudioFeeder(int output, std::vector<unsigned char> bytes, GiveUpTest giveUp = nullptr);
    ~AudioFeeder();
    AudioFeeder(const AudioFeeder&) = delete;
    AudioFeeder& operator=(const AudioFeeder&) = delete;

    // Lets the first byteCount bytes go (at most all of them); the thread writes them as the
    // reader takes them, while the caller goes on.
    void Allow(size_t byteCount);
    // Waits until every allowed byte is written or the reader has closed its end, then stops the
    // thread and closes the pipe. False with the system's text for a failed write or why it gave
    // up.
    bool Finish(std::string& error);

private:
    void Feed();
    void WriteAllowedBytes();

    const int output;
    const std::vector<unsigned char> bytes;
    const GiveUpTest giveUp;
    PipeWorker worker;
    size_t allowed = 0;
};
