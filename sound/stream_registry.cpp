// Owns every open stream, so that closing the sound layer can release them all.
#include "sound/stream_registry.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "sound/channel_table.h"
#include "sound/stream.h"

namespace {

// The show never closes its stream, so this list is still full at exit while the audio thread
// runs: each stream leaves its channel before it is freed.
struct StreamList : std::vector<std::unique_ptr<FSOUND_STREAM>> {
    ~StreamList()
    {
        for (const auto& stream : *this)
            DetachFromChannel(stream.get());
    }
};

StreamList openStreams;

}  // namespace

FSOUND_STREAM* CreateStream(const char* path)
{
    openStreams.push_back(std::make_unique<FSOUND_STREAM>(path));
    return openStreams.back().get();
}

bool IsOpenStream(const FSOUND_STREAM* stream)
{
    return stream && std::any_of(openStreams.begin(), openStreams.end(),
                                 [stream](const auto& open) { return open.get() == stream; });
}

FSOUND_STREAM* FindStreamOnChannel(int channel)
{
    if (channel == 0)
        return nullptr;
    for (const auto& open : openStreams) {
        if (open->channel == channel)
            return open.get();
    }
    return nullptr;
}

void DestroyStream(FSOUND_STREAM* stream)
{
    const auto found = std::find_if(openStreams.begin(), openStreams.end(),
                                    [stream](const auto& open) { return open.get() == stream; });
    if (found == openStreams.end())
        return;
    DetachFromChannel(stream);
    openStreams.erase(found);
}

void DestroyAllStreams()
{
    while (!openStreams.empty())
        DestroyStream(openStreams.back().get());
}
