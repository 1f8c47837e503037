// Channels as atomic stream pointers; a busy flag tells the calling thread when a stream is let go.
#include "sound/channel_table.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <thread>

#include "sound/peak_levels.h"
#include "sound/stream_playback.h"

namespace {

std::array<std::atomic<FSOUND_STREAM*>, channelCount> channels{};
// True while the audio thread mixes. Together with the channel pointers (both sequentially
// consistent), a detaching thread that sees it false after emptying a channel knows that
// no mix still holds the stream.
std::atomic<bool> mixing{false};

int16_t Saturate(int32_t sample)
{
    return int16_t(std::clamp<int32_t>(sample, INT16_MIN, INT16_MAX));
}

void MixPiece(int16_t* interleavedStereo, int frames)
{
    int32_t mix[levelBlockFrames * 2] = {};
    for (std::atomic<FSOUND_STREAM*>& channel : channels) {
        FSOUND_STREAM* stream = channel.load();
        if (stream && !PlayStreamInto(*stream, mix, frames))
            channel.compare_exchange_strong(stream, nullptr);
    }
    for (int sample = 0; sample < 2 * frames; ++sample)
        interleavedStereo[sample] = Saturate(mix[sample]);
}

}  // namespace

bool AttachToChannel(FSOUND_STREAM* stream)
{
    for (std::atomic<FSOUND_STREAM*>& channel : channels) {
        FSOUND_STREAM* empty = nullptr;
        if (channel.compare_exchange_strong(empty, stream))
            return true;
    }
    return false;
}

void DetachFromChannel(FSOUND_STREAM* stream)
{
    for (std::atomic<FSOUND_STREAM*>& channel : channels) {
        FSOUND_STREAM* expected = stream;
        channel.compare_exchange_strong(expected, nullptr);
    }
    while (mixing.load())
        std::this_thread::yield();
}

bool IsOnChannel(const FSOUND_STREAM* stream)
{
    return std::any_of(channels.begin(), channels.end(),
                       [stream](const std::atomic<FSOUND_STREAM*>& channel) {
                           return channel.load() == stream;
                       });
}

void ClearChannels()
{
    for (std::atomic<FSOUND_STREAM*>& channel : channels)
        channel.store(nullptr);
}

void MixChannels(int16_t* interleavedStereo, int frames)
{
    mixing.store(true);
    while (frames > 0) {
        const int count = std::min(frames, levelBlockFrames);
        MixPiece(interleavedStereo, count);
        interleavedStereo += 2 * count;
        frames -= count;
    }
    mixing.store(false);
}
