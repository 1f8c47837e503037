// The soundtrack decoded through the sound layer's own reader, so the samples match playback.
#include "programs/capture/music_decoder.h"

#include "facts/show_facts.h"
#include "platform/stop_signals.h"
#include "sound/vorbis_reader.h"
#include "timeline/offline_frames.h"

namespace {

// Decode runs on its own thread and publishes its result in shared, while Wait polls for it, for a
// stop request and for an opening that takes too long. The mutex guards the result, and done marks
// it complete; cancel and opened are atomic, so they pass between the threads without it.
constexpr std::chrono::milliseconds waitPoll{50};

}  // namespace

MusicDecoding::MusicDecoding(const char* path) : shared(std::make_shared<Shared>())
{
    shared->path = path;
    // The thread gets its own copy of the pointer, and path is set before it starts, so reading
    // path needs no lock.
    thread = std::thread(&MusicDecoding::Decode, shared);
}

MusicDecoding::~MusicDecoding()
{
    shared->cancel.store(true);
    std::unique_lock<std::mutex> lock(shared->mutex);
    const bool ended = shared->ended.wait_for(lock, stopLimit, [this] { return shared->done; });
    lock.unlock();
    // Once done is set the thread has almost nothing left to do, so the join is short.
    if (ended)
        thread.join();
    else
        thread.detach();
}

void MusicDecoding::Decode(const std::shared_ptr<Shared>& shared)
{
    const std::string& path = shared->path;
    DecodedMusic music;
    std::string error;
    VorbisReader reader;
    bool decoded = false;
    if (!reader.Open(path.c_str(), &shared->cancel)) {
        const std::string& reason = reader.Failure().reason;
        error = "cannot read " + path + " as 44100 Hz mono or stereo Ogg Vorbis" +
                (reason.empty() ? ": no such file" : ": " + reason);
    } else {
        // From here on Wait no longer applies the time limit, which covers the opening alone.
        shared->opened.store(true);
        decoded = ReadWholeTrack(reader, music);
        if (!decoded)
            error = "the music file " + path + " is damaged";
    }
    // Locked only after the decoding, so Wait can keep polling during it.
    std::lock_guard<std::mutex> lock(shared->mutex);
    shared->music = std::move(music);
    shared->decoded = decoded;
    shared->error = error;
    shared->done = true;
    shared->ended.notify_all();
}

MusicDecoding::Outcome MusicDecoding::Wait(DecodedMusic& music, std::string& error)
{
    std::unique_lock<std::mutex> lock(shared->mutex);
    for (;;) {
        // Checked before done, so a stop request wins even over a finished track.
        if (StopRequested()) {
            shared->cancel.store(true);
            return Outcome::stopped;
        }
        if (shared->done)
            break;
        if (!shared->opened.load() &&
            std::chrono::steady_clock::now() - start > musicOpenTimeLimit) {
            shared->cancel.store(true);
            error = "cannot read " + shared->path + ": timed out after " +
                    std::to_string(musicOpenTimeLimit.count()) + " s";
            return Outcome::failed;
        }
        // A stop request does not notify ended, so the wait wakes every 50 ms to look.
        shared->ended.wait_for(lock, waitPoll);
    }
    if (!shared->decoded) {
        error = shared->error;
        return Outcome::failed;
    }
    // Moved out, so only one call can receive the track.
    music = std::move(shared->music);
    return Outcome::decoded;
}
