// The stream's decoding in the browser, done once per file while the page loads, and the heard
// frames handed to playback.
#include "sound/web/stream_source_web.h"

#include <emscripten.h>

#include <algorithm>

namespace {

// About 0.37 s at 44.1 kHz, as on the desktop; refilled for each block playback takes.
constexpr size_t ringCapacityFrames = 16384;
constexpr unsigned copyFrames = 2048;

// clang-format off
// The page's decoded track of that file, -1 when it has none yet.
EM_JS(int, KeptTrack, (const char* path), {
    return Module.zizidi.keptTrack(UTF8ToString(path));
});

EM_JS(int, KeptTrackLength, (int track), {
    return Module.zizidi.trackLength(track);
});

EM_JS(int, KeptTrackFrames, (int track), {
    return Module.zizidi.trackFrames(track);
});

// A new track of that many frames at most, filled by AddToTrack, kept once EndTrack is called.
EM_JS(int, BeginTrack, (const char* path, unsigned frames), {
    return Module.zizidi.beginTrack(UTF8ToString(path), frames);
});

EM_JS(void, AddToTrack, (int track, const int16_t* interleavedStereo, int frames), {
    Module.zizidi.addToTrack(track, HEAP16.subarray(interleavedStereo >> 1,
                                                    (interleavedStereo >> 1) + 2 * frames));
});

EM_JS(void, EndTrack, (int track, bool keep), {
    Module.zizidi.endTrack(track, keep);
});

// A playing of the track, not started yet; the page's clock waits from now for its sound.
EM_JS(int, NewVoice, (int track), {
    return Module.zizidi.newVoice(track);
});

EM_JS(void, StartVoice, (int voice), {
    Module.zizidi.startVoice(voice);
});

EM_JS(void, StopVoice, (int voice), {
    Module.zizidi.stopVoice(voice);
});

// Frames of the track the listener has heard from this voice.
EM_JS(unsigned, HeardFrames, (int voice), {
    return Module.zizidi.heardFrames(voice);
});

// The track's frames from first on, into room for that many.
EM_JS(void, CopyFromTrack, (int track, unsigned first, int16_t* interleavedStereo,
                            unsigned frames), {
    Module.zizidi.copyFromTrack(track, first, HEAP16.subarray(interleavedStereo >> 1,
                                                              (interleavedStereo >> 1) + 2 * frames));
});
// clang-format on

}  // namespace

StreamSource::StreamSource(const char* path) : ring(ringCapacityFrames)
{
    const char* file = path ? path : "";
    track = KeptTrack(file);
    if (track < 0 && !DecodeIntoPage(file))
        return;
    lengthFrames = unsigned(KeptTrackLength(track));
    trackFrames = unsigned(KeptTrackFrames(track));
    voice = NewVoice(track);
}

StreamSource::~StreamSource()
{
    if (voice >= 0)
        StopVoice(voice);
}

bool StreamSource::DecodeIntoPage(const char* path)
{
    VorbisReader reader;
    if (!reader.Open(path)) {
        Fail(reader.Failure());
        return false;
    }
    const int decoding = BeginTrack(path, reader.LengthFrames());
    int16_t frames[VorbisReader::maxReadFrames * 2];
    bool anyDecoded = false;
    int count;
    while ((count = reader.Read(frames)) > 0) {
        AddToTrack(decoding, frames, count);
        anyDecoded = true;
    }
    // As on the desktop, a decoding error after the first data ends the stream there.
    const bool failed = count < 0 && !anyDecoded;
    EndTrack(decoding, !failed);
    if (failed) {
        Fail(OpenFailure{"cannot be decoded"});
        return false;
    }
    track = decoding;
    return true;
}

int StreamSource::OpenState() const
{
    return openState;
}

const OpenFailure& StreamSource::Failure() const
{
    return failure;
}

unsigned StreamSource::LengthFrames() const
{
    return openState == FSOUND_OPENSTATE_READY ? lengthFrames : 0;
}

bool StreamSource::DecodeFinished() const
{
    return openState != FSOUND_OPENSTATE_READY || framesInRing >= trackFrames;
}

FrameRing& StreamSource::Ring()
{
    if (openState != FSOUND_OPENSTATE_READY)
        return ring;
    if (!started) {
        StartVoice(voice);
        started = true;
    }
    const unsigned heard = std::min(HeardFrames(voice), trackFrames);
    int16_t frames[copyFrames * 2];
    while (framesInRing < heard && ring.FreeFrames() > 0) {
        const unsigned count =
            std::min({heard - framesInRing, unsigned(ring.FreeFrames()), copyFrames});
        CopyFromTrack(track, framesInRing, frames, count);
        ring.Push(frames, count);
        framesInRing += count;
    }
    return ring;
}

void StreamSource::Fail(const OpenFailure& why)
{
    failure = why;
    openState = FSOUND_OPENSTATE_FAILED;
}
