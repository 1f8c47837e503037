// The device's start-up, the same for every output device: the settings are kept at every call,
// the device is opened at the first that finds it closed.
#include "sound/device.h"
#include "sound/fsound.h"
#include "sound/sound_system.h"

bool IsDeviceOpen()
{
    return TheSoundSystem().device != 0;
}

bool FSOUND_Init(int mixRate, int maxSoftwareChannels, unsigned flags)
{
    SoundSystem& system = TheSoundSystem();
    system.settings.mixRate = mixRate;
    system.settings.maxSoftwareChannels = maxSoftwareChannels;
    system.settings.initFlags = flags;
    system.initError.clear();
    if (IsDeviceOpen())
        return true;
    return OpenDevice(system);
}

const char* FSOUND_GetInitError()
{
    return TheSoundSystem().initError.c_str();
}
