// Everything the sound layer keeps between its calls, in one object: the device and its settings,
// the channels the audio thread mixes, the open streams and the channel handles given out.
#pragma once

#include <cstdint>
#include <string>

#include "facts/show_facts.h"
#include "sound/channel_table.h"
#include "sound/fsound.h"
#include "sound/stream_registry.h"

// Only stored: this player's one output format (44100 Hz stereo 16 bit) depends on none of them.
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

struct SoundSystem {
    DeviceSettings settings;
    // SDL's audio device, 0 while none is open.
    uint32_t device = 0;
    // Why the last FSOUND_Init failed, "" after a success.
    std::string initError;
    // The audio thread reaches the channels through the device's user data.
    ChannelTable channels;
    // Destroyed before the channels, which it takes its streams off.
    StreamRegistry streams{channels};
    // The channel handle given out last.
    int lastChannel = 0;
};

// The sound layer's one system, which the FSOUND calls, naming none, work on.
SoundSystem& TheSoundSystem();
