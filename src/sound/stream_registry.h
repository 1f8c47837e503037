// The streams opened through the sound layer, kept for the calling thread.
#pragma once

#include <memory>
#include <vector>

#include "sound/channel_table.h"

struct FSOUND_STREAM;

class StreamRegistry {
public:
    explicit StreamRegistry(ChannelTable& channels);
    // The show never closes its stream, so the registry is still full at exit while the audio
    // thread runs: each stream leaves its channel before it is freed.
    ~StreamRegistry();
    StreamRegistry(const StreamRegistry&) = delete;
    StreamRegistry& operator=(const StreamRegistry&) = delete;

    FSOUND_STREAM* Create(const char* path);
    // False for null and for handles already closed.
    bool IsOpen(const FSOUND_STREAM* stream) const;
    // The stream that was given this channel handle at playback, or null.
    FSOUND_STREAM* FindOnChannel(int channel) const;
    // Takes the stream off its channel, stops its worker and frees it.
    void Destroy(FSOUND_STREAM* stream);
    void DestroyAll();

private:
    ChannelTable& channels;
    std::vector<std::unique_ptr<FSOUND_STREAM>> streams;
};
