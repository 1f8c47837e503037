// Driver choice and polling helpers for the sound tests.
#include "tests/sound/sound_test_support.h"

#include <chrono>
#include <cstdlib>
#include <thread>

// Selects the SDL driver through the environment before FSOUND_Init starts audio, overwriting any
// earlier value, and polls conditions against a steady clock.
bool InitSoundOn(const char* driver)
{
    setenv("SDL_AUDIODRIVER", driver, 1);
    return FSOUND_Init(44100, 2, FSOUND_INIT_GLOBALFOCUS);
}

bool WaitUntil(const std::function<bool()>& done, double timeoutSeconds)
{
    const auto deadline = std::chrono::steady_clock::now() +
                          std::chrono::duration<double>(timeoutSeconds);
    while (!done()) {
        // Checked after done(), so the condition is tried at least once even with a zero timeout.
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

int WaitForOpen(FSOUND_STREAM* stream)
{
    WaitUntil([stream] { return FSOUND_Stream_GetOpenState(stream) != FSOUND_OPENSTATE_OPENING; });
    // After a timeout this still returns FSOUND_OPENSTATE_OPENING.
    return FSOUND_Stream_GetOpenState(stream);
}
