// Reads the whole soundtrack into memory for offline rendering, on a thread of its own while the
// show loads, within the bounds the show's own music reader keeps.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "timeline/music_level.h"

class MusicDecoding {
public:
    // Starts decoding the file exactly as the sound layer's stream does: 44100 Hz mono or stereo
    // Ogg Vorbis into 16-bit stereo, mono doubled.
    explicit MusicDecoding(const char* path);
    // Stops the decoding: its reads of the file fail from now on. Waits for it at most
    // stopLimit; a thread held up longer (a file system that does not answer) is left to end by
    // itself.
    ~MusicDecoding();
    MusicDecoding(const MusicDecoding&) = delete;
    MusicDecoding& operator=(const MusicDecoding&) = delete;

    static constexpr std::chrono::milliseconds stopLimit{500};

    enum class Outcome { decoded, failed, stopped };
    // Waits for the whole track. failed, with a message, when the file is missing, of another
    // kind or damaged, or when it has not opened within the time the show gives its music to
    // open, counted from the start; stopped as soon as a stop is requested.
    Outcome Wait(DecodedMusic& music, std::string& error);

private:
    // Everything the thread touches, kept alive by the thread too.
    struct Shared {
        std::string path;
        std::atomic<bool> cancel{false};
        std::atomic<bool> opened{false};
        std::mutex mutex;
        std::condition_variable ended;
        bool done = false;  // under mutex, as are the two below
        bool decoded = false;
        std::string error;
        DecodedMusic music;
    };

    static void Decode(const std::shared_ptr<Shared>& shared);

    const std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
    std::shared_ptr<Shared> shared;
    std::thread thread;
};
