// Feeds arbitrary bytes to the sound layer as a music file: the stream must open or fail cleanly.
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <thread>

#include "sound/fsound.h"
#include "tests/fuzz/fuzz_input_file.h"

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    // SDL reads this variable when audio is initialised, so it has to be set before FSOUND_Init.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (!FSOUND_Init(44100, 2, FSOUND_INIT_GLOBALFOCUS))
        std::abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const std::string path = WriteFuzzInputFile("stream", ".ogg", data, size);
    // An input that never reached the disk says nothing about the sound layer, so it is skipped.
    if (path.empty())
        return 0;

    FSOUND_STREAM* stream = FSOUND_Stream_Open(
        path.c_str(), FSOUND_LOOP_OFF | FSOUND_MPEGACCURATE | FSOUND_NONBLOCKING, 0, 0);
    // A non-blocking open reports a bad file through its state, not through a null stream.
    if (!stream)
        std::abort();
    int state;
    while ((state = FSOUND_Stream_GetOpenState(stream)) == FSOUND_OPENSTATE_OPENING)
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    if (state != FSOUND_OPENSTATE_READY && state != FSOUND_OPENSTATE_FAILED)
        std::abort();
    // Failed streams are closed too, so that they don't pile up over the inputs.
    FSOUND_Stream_Close(stream);
    return 0;
}
