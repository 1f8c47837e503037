// Driver choice and polling helpers for the sound tests.
#include "tests/sound/sound_test_support.h"

#include <cstdlib>

// Selects the SDL driver through the environment before FSOUND_Init starts audio, overwriting any
// earlier value, and polls conditions against a steady clock.
bool InitSoundOn(const char* driver)
{
    setenv("SDL_AUDIODRIVER", driver, 1);
    return FSOUND_Init(44100, 2, FSOUND_INIT_GLOBALFOCUS);
}

int WaitForOpen(FSOUND_STREAM* stream)
{
    WaitUntil([stream] { return FSOUND_Stream_GetOpenState(stream) != FSOUND_OPENSTATE_OPENING; });
    // After a timeout this still returns FSOUND_OPENSTATE_OPENING.
    return FSOUND_Stream_GetOpenState(stream);
}
