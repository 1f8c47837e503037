// Channels as atomic stream pointers; a busy flag tells the calling thread when a stream is let go.
#include "sound/channel_table.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <thread>

#include "sound/peak_levels.h"
#include "sound/stream_playback.h"

namespace {

// Sums every attached stream into 32-bit totals and clamps them to 16 bits for the device buffer.
// Attach and Detach swap stream pointers in the channels while Mix runs on the audio thread,
// without a lock. Mix raises the busy flag before it reads a channel, and Detach empties the
// channel before it reads the flag; this order is what lets a stream be freed after Detach.
int16_t Saturate(int32_t sample)
{
    return int16_t(std::clamp<int32_t>(sample, INT16_MIN, INT16_MAX));
}

}  // namespace

void ChannelTable::MixPiece(int16_t* interleavedStereo, int frames)
{
    int32_t mix[levelBlockFrames * 2] = {};
    for (std::atomic<FSOUND_STREAM*>& channel : channels) {
        FSOUND_STREAM* stream = channel.load();
        // PlayStreamInto returns false once the stream has ended. The exchange empties the channel
        // if it still holds that stream, so one attached here meanwhile is not thrown off.
        if (stream && !PlayStreamInto(*stream, mix, frames))
            channel.compare_exchange_strong(stream, nullptr);
    }
    for (int sample = 0; sample < 2 * frames; ++sample)
        interleavedStereo[sample] = Saturate(mix[sample]);
}

bool ChannelTable::Attach(FSOUND_STREAM* stream)
{
    for (std::atomic<FSOUND_STREAM*>& channel : channels) {
        FSOUND_STREAM* empty = nullptr;
        if (channel.compare_exchange_strong(empty, stream))
            return true;
    }
    return false;
}

void ChannelTable::Detach(FSOUND_STREAM* stream)
{
    for (std::atomic<FSOUND_STREAM*>& channel : channels) {
        FSOUND_STREAM* expected = stream;
        channel.compare_exchange_strong(expected, nullptr);
    }
    while (mixing.load())
        std::this_thread::yield();
}

bool ChannelTable::IsOn(const FSOUND_STREAM* stream) const
{
    return std::any_of(
        channels.begin(), channels.end(),
        [stream](const std::atomic<FSOUND_STREAM*>& channel) { return channel.load() == stream; });
}

void ChannelTable::Clear()
{
    for (std::atomic<FSOUND_STREAM*>& channel : channels)
        channel.store(nullptr);
}

void ChannelTable::Mix(int16_t* interleavedStereo, int frames)
{
    mixing.store(true);
    while (frames > 0) {
        // The mix buffer holds levelBlockFrames frames, so a longer request goes in pieces: 2.5
        // blocks take three passes of 1, 1 and 0.5.
        const int count = std::min(frames, levelBlockFrames);
        MixPiece(interleavedStereo, count);
        interleavedStereo += 2 * count;
        frames -= count;
    }
    mixing.store(false);
}
