// The output device: SDL audio at 44100 Hz stereo 16 bit, its settings and its callback.
#include "sound/device.h"

#include <SDL.h>

#include <string>

#include "facts/show_facts.h"
#include "sound/fsound.h"
#include "sound/sound_system.h"

namespace {

constexpr int outputChannels = 2;
constexpr int bytesPerFrame = outputChannels * int(sizeof(int16_t));
// The device runs on the one driver SDL picks (SDL_AUDIODRIVER chooses it in tests).
constexpr int defaultDriver = 0;

// SDL's words for the failure and the driver it was on: the one started, or the one asked for
// when none started.
void NoteInitError(SoundSystem& system)
{
    const char* driver = SDL_GetCurrentAudioDriver();
    if (!driver)
        driver = SDL_getenv("SDL_AUDIODRIVER");
    system.initError =
        std::string(SDL_GetError()) + " (driver: " + (driver ? driver : "none found") + ")";
}

// The audio thread's entry: userData is the sound system that opened the device.
void SDLCALL FillDeviceBuffer(void* userData, Uint8* bytes, int length)
{
    static_cast<SoundSystem*>(userData)->channels.Mix(reinterpret_cast<int16_t*>(bytes),
                                                      length / bytesPerFrame);
}

}  // namespace

bool OpenDevice(SoundSystem& system)
{
    // SDL's audio start-up would otherwise catch SIGINT and SIGTERM and only post a quit event.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        NoteInitError(system);
        return false;
    }

    SDL_AudioSpec wanted{};
    wanted.freq = musicFramesPerSecond;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = outputChannels;
    wanted.samples = levelBlockFrames;
    wanted.callback = FillDeviceBuffer;
    wanted.userdata = &system;
    SDL_AudioSpec obtained{};
    // No format changes allowed: SDL converts when the hardware differs, so buffers stay as asked.
    system.device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (!IsDeviceOpen()) {
        NoteInitError(system);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    SDL_PauseAudioDevice(system.device, 0);
    return true;
}

void FSOUND_Close()
{
    SoundSystem& system = TheSoundSystem();
    if (IsDeviceOpen()) {
        SDL_CloseAudioDevice(system.device);
        system.device = 0;
        system.channels.Clear();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    system.streams.DestroyAll();
}

int FSOUND_GetDriver()
{
    return defaultDriver;
}

const char* FSOUND_GetDriverName(int driver)
{
    return driver == defaultDriver ? SDL_GetCurrentAudioDriver() : nullptr;
}
