// The settings calls, the same for every output device: kept as given, changing nothing.
#include "sound/fsound.h"
#include "sound/sound_system.h"

// Each call stores its arguments unchecked in the sound system's settings and returns true,
// whether or not the device is open, so the result tells a caller nothing.
bool FSOUND_SetMaxHardwareChannels(int count)
{
    TheSoundSystem().settings.maxHardwareChannels = count;
    return true;
}

bool FSOUND_SetMinHardwareChannels(int count)
{
    TheSoundSystem().settings.minHardwareChannels = count;
    return true;
}

bool FSOUND_SetMixer(int mixer)
{
    TheSoundSystem().settings.mixer = mixer;
    return true;
}

bool FSOUND_SetOutput(int outputType)
{
    TheSoundSystem().settings.outputType = outputType;
    return true;
}

bool FSOUND_SetBufferSize(int milliseconds)
{
    TheSoundSystem().settings.bufferMilliseconds = milliseconds;
    return true;
}

bool FSOUND_SetPanSeperation(float separation)
{
    TheSoundSystem().settings.panSeparation = separation;
    return true;
}

bool FSOUND_SetSFXMasterVolume(int volume)
{
    TheSoundSystem().settings.sfxMasterVolume = volume;
    return true;
}

// One channel and pan pair is kept for the whole system, not one per channel: after calls with (1,
// 0) and then (2, 255), the settings hold 2 and 255.
bool FSOUND_SetPan(int channel, int pan)
{
    TheSoundSystem().settings.panChannel = channel;
    TheSoundSystem().settings.pan = pan;
    return true;
}
