// Preloaded under the show (LD_PRELOAD) so that a whole run is the same on every run: each read
// of the clock moves it on by a fixed step and plays exactly that much music through the sound
// layer's audio callback, on the reading thread, in place of SDL's audio thread. Two builds run
// this way make the same frames at the same times with the same levels and sync points, so their
// GL traces can be compared call for call.
#include <GLFW/glfw3.h>
#include <SDL.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <thread>

#include "facts/show_facts.h"

namespace {

constexpr double defaultStepSeconds = 0.25;
constexpr int bytesPerFrame = 4;
// Enough for the device buffer the sound layer asks for.
constexpr int largestBlockFrames = 16384;
// The decoder fills its ring on a thread of its own; a pause after each block keeps it ahead.
constexpr std::chrono::milliseconds pauseAfterBlock{2};

// The functions replaced here are the library's own global ones, so what they share is global.
struct FixedClock {
    double now = 0.0;
    double step = -1.0;
    SDL_AudioCallback audioCallback = nullptr;
    void* audioUserData = nullptr;
    int blockFrames = 0;
};

FixedClock fixedClock;

double Step()
{
    if (fixedClock.step < 0.0) {
        const char* text = std::getenv("FIXED_CLOCK_STEP");
        fixedClock.step = text ? std::atof(text) : defaultStepSeconds;
    }
    return fixedClock.step;
}

void PlayMusicFor(double seconds)
{
    static Uint8 block[largestBlockFrames * bytesPerFrame];
    long frames = std::lround(seconds * musicFramesPerSecond);
    while (fixedClock.audioCallback && frames > 0) {
        const int count = frames < fixedClock.blockFrames ? int(frames) : fixedClock.blockFrames;
        fixedClock.audioCallback(fixedClock.audioUserData, block, count * bytesPerFrame);
        frames -= count;
        std::this_thread::sleep_for(pauseAfterBlock);
    }
}

}  // namespace

double glfwGetTime()
{
    fixedClock.now += Step();
    PlayMusicFor(Step());
    return fixedClock.now;
}

void glfwSetTime(double seconds)
{
    fixedClock.now = seconds;
}

SDL_AudioDeviceID SDL_OpenAudioDevice(const char*, int, const SDL_AudioSpec* desired,
                                      SDL_AudioSpec* obtained, int)
{
    if (desired->samples > largestBlockFrames) {
        SDL_SetError("fixed clock: device buffers of at most %d frames", largestBlockFrames);
        return 0;
    }
    *obtained = *desired;
    obtained->size = desired->samples * Uint32(bytesPerFrame);
    fixedClock.audioCallback = desired->callback;
    fixedClock.audioUserData = desired->userdata;
    fixedClock.blockFrames = desired->samples;
    return 1;
}

void SDL_PauseAudioDevice(SDL_AudioDeviceID, int) {}

void SDL_CloseAudioDevice(SDL_AudioDeviceID)
{
    fixedClock.audioCallback = nullptr;
}
