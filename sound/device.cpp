// The output device: SDL audio at 44100 Hz stereo 16 bit, its settings and its callback.
#include "sound/device.h"

#include <SDL.h>

#include <string>

#include "facts/show_facts.h"
#include "sound/channel_table.h"
#include "sound/fsound.h"
#include "sound/peak_levels.h"
#include "sound/stream_registry.h"

namespace {

constexpr int outputChannels = 2;
constexpr int bytesPerFrame = outputChannels * int(sizeof(int16_t));
// The device runs on the one driver SDL picks (SDL_AUDIODRIVER chooses it in tests).
constexpr int defaultDriver = 0;

// The caller's choices, kept as given; the device's format does not depend on them.
struct DeviceSettings {
    int maxHardwareChannels = 0;
    int minHardwareChannels = 0;
    int mixer = 0;
    int outputType = FSOUND_OUTPUT_DSOUND;
    int bufferMilliseconds = 0;
    float panSeparation = 1.0f;
    int sfxMasterVolume = 255;
    int panChannel = FSOUND_ALL;
    int pan = FSOUND_STEREOPAN;
    int mixRate = musicFramesPerSecond;
    int maxSoftwareChannels = 0;
    unsigned initFlags = 0;
};

DeviceSettings settings;
SDL_AudioDeviceID device = 0;
std::string initError;

// SDL's words for the failure and the driver it was on: the one started, or the one asked for
// when none started.
void NoteInitError()
{
    const char* driver = SDL_GetCurrentAudioDriver();
    if (!driver)
        driver = SDL_getenv("SDL_AUDIODRIVER");
    initError = std::string(SDL_GetError()) + " (driver: " + (driver ? driver : "none found") + ")";
}

void SDLCALL FillDeviceBuffer(void*, Uint8* bytes, int length)
{
    MixChannels(reinterpret_cast<int16_t*>(bytes), length / bytesPerFrame);
}

}  // namespace

bool IsDeviceOpen()
{
    return device != 0;
}

bool FSOUND_SetMaxHardwareChannels(int count)
{
    settings.maxHardwareChannels = count;
    return true;
}

bool FSOUND_SetMinHardwareChannels(int count)
{
    settings.minHardwareChannels = count;
    return true;
}

bool FSOUND_SetMixer(int mixer)
{
    settings.mixer = mixer;
    return true;
}

bool FSOUND_SetOutput(int outputType)
{
    settings.outputType = outputType;
    return true;
}

bool FSOUND_SetBufferSize(int milliseconds)
{
    settings.bufferMilliseconds = milliseconds;
    return true;
}

bool FSOUND_SetPanSeperation(float separation)
{
    settings.panSeparation = separation;
    return true;
}

bool FSOUND_SetSFXMasterVolume(int volume)
{
    settings.sfxMasterVolume = volume;
    return true;
}

bool FSOUND_SetPan(int channel, int pan)
{
    settings.panChannel = channel;
    settings.pan = pan;
    return true;
}

bool FSOUND_Init(int mixRate, int maxSoftwareChannels, unsigned flags)
{
    settings.mixRate = mixRate;
    settings.maxSoftwareChannels = maxSoftwareChannels;
    settings.initFlags = flags;
    initError.clear();
    if (IsDeviceOpen())
        return true;
    // SDL's audio start-up would otherwise catch SIGINT and SIGTERM and only post a quit event.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        NoteInitError();
        return false;
    }

    SDL_AudioSpec wanted{};
    wanted.freq = musicFramesPerSecond;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = outputChannels;
    wanted.samples = levelBlockFrames;
    wanted.callback = FillDeviceBuffer;
    SDL_AudioSpec obtained{};
    // No format changes allowed: SDL converts when the hardware differs, so buffers stay as asked.
    device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (!IsDeviceOpen()) {
        NoteInitError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    SDL_PauseAudioDevice(device, 0);
    return true;
}

void FSOUND_Close()
{
    if (IsDeviceOpen()) {
        SDL_CloseAudioDevice(device);
        device = 0;
        ClearChannels();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    DestroyAllStreams();
}

const char* FSOUND_GetInitError()
{
    return initError.c_str();
}

int FSOUND_GetDriver()
{
    return defaultDriver;
}

const char* FSOUND_GetDriverName(int driver)
{
    return driver == defaultDriver ? SDL_GetCurrentAudioDriver() : nullptr;
}
