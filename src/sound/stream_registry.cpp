// Owns every open stream, so that closing the sound layer can release them all.
#include "sound/stream_registry.h"

#include <algorithm>

#include "sound/stream.h"

// Owns each stream through a unique_ptr, so a handle is the stream's own address and stays valid
// while the vector grows. Before a stream is freed, Detach takes it off its channel and waits
// until the audio thread has let go.
StreamRegistry::StreamRegistry(ChannelTable& channels) : channels(channels) {}

StreamRegistry::~StreamRegistry()
{
    for (const auto& stream : streams)
        channels.Detach(stream.get());
}

FSOUND_STREAM* StreamRegistry::Create(const char* path)
{
    streams.push_back(std::make_unique<FSOUND_STREAM>(path));
    return streams.back().get();
}

bool StreamRegistry::IsOpen(const FSOUND_STREAM* stream) const
{
    return stream && std::any_of(streams.begin(), streams.end(),
                                 [stream](const auto& open) { return open.get() == stream; });
}

FSOUND_STREAM* StreamRegistry::FindOnChannel(int channel) const
{
    // Streams that have not played hold 0, so a search for it would return one of them.
    if (channel == 0)
        return nullptr;
    for (const auto& open : streams) {
        if (open->channel == channel)
            return open.get();
    }
    return nullptr;
}

void StreamRegistry::Destroy(FSOUND_STREAM* stream)
{
    const auto found = std::find_if(streams.begin(), streams.end(),
                                    [stream](const auto& open) { return open.get() == stream; });
    // Null or a handle no longer held matches nothing, and the call ends here.
    if (found == streams.end())
        return;
    channels.Detach(stream);
    streams.erase(found);
}

void StreamRegistry::DestroyAll()
{
    // Each pass erases the last entry, so the loop ends and no other entry has to move.
    while (!streams.empty())
        Destroy(streams.back().get());
}
