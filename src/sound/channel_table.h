// The streams the device plays, shared with the audio thread through atomics only.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>

struct FSOUND_STREAM;

constexpr int channelCount = 8;

class ChannelTable {
public:
    // Calling thread: the stream starts with the next device buffer. False when every channel
    // is taken.
    bool Attach(FSOUND_STREAM* stream);
    // Calling thread: returns once the audio thread has let go of the stream. Not from a sync
    // callback.
    void Detach(FSOUND_STREAM* stream);
    // Any thread: whether the stream is still on a channel; the audio thread takes it off at its
    // end.
    bool IsOn(const FSOUND_STREAM* stream) const;
    // Calling thread, once the device is closed: empties every channel.
    void Clear();

    // Audio thread: fills a device buffer with the playing streams, silence where there are none.
    void Mix(int16_t* interleavedStereo, int frames);

private:
    void MixPiece(int16_t* interleavedStereo, int frames);

    std::array<std::atomic<FSOUND_STREAM*>, channelCount> channels{};
    // True while the audio thread mixes. Together with the channel pointers (both sequentially
    // consistent), a detaching thread that sees it false after emptying a channel knows that
    // no mix still holds the stream.
    std::atomic<bool> mixing{false};
};
