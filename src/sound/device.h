// The output device as the rest of the sound layer sees it, and what each platform's device does.
#pragma once

struct SoundSystem;

// True between a successful FSOUND_Init and FSOUND_Close.
bool IsDeviceOpen();

// Opens the platform's device for the sound system, whose settings FSOUND_Init has kept; false,
// with the system's initError saying why, when it cannot.
bool OpenDevice(SoundSystem& system);
