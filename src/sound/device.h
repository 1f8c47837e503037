// The output device as the rest of the sound layer sees it.
#pragma once

// True between a successful FSOUND_Init and FSOUND_Close.
bool IsDeviceOpen();
