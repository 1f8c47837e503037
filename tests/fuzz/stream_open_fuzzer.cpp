// Feeds arbitrary bytes to the sound layer as a music file: the stream must open or fail cleanly.
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <unistd.h>

#include "sound/fsound.h"

namespace {

// Writes each input to one file per process, opens it as a non-blocking stream, waits until the
// opening has settled, and closes the stream. Aborting on a null stream or on an end state other
// than ready or failed makes the fuzzer report that input as a crash.
const std::string& InputPath()
{
    static const std::string path = "/tmp/zizidi-stream-fuzz-" + std::to_string(getpid()) + ".ogg";
    return path;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // Set before FSOUND_Init, so that the run needs no sound device.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (!FSOUND_Init(44100, 2, FSOUND_INIT_GLOBALFOCUS))
        std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FILE* file = std::fopen(InputPath().c_str(), "wb");
    if (!file)
        return 0;
    std::fwrite(data, 1, size, file);
    std::fclose(file);

    FSOUND_STREAM* stream = FSOUND_Stream_Open(
        InputPath().c_str(), FSOUND_LOOP_OFF | FSOUND_MPEGACCURATE | FSOUND_NONBLOCKING, 0, 0);
    if (!stream)
        std::abort();
    int state;
    // The next input overwrites the same file, so the opening must end within this call.
    while ((state = FSOUND_Stream_GetOpenState(stream)) == FSOUND_OPENSTATE_OPENING)
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    if (state != FSOUND_OPENSTATE_READY && state != FSOUND_OPENSTATE_FAILED)
        std::abort();
    FSOUND_Stream_Close(stream);
    return 0;
}
