// A recording stand-in for the sound layer: each call is written to a list, and the open states,
// Init's answer and the levels come from the test.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "sound/fsound.h"

struct FakeSound {
    std::vector<std::string> calls;
    bool initSucceeds = true;
    std::string initError = "no device (driver: fake)";
    // What FSOUND_Stream_GetOpenError reports for a failed open.
    std::string openError;
    int openSystemError = 0;
    // Answered in turn by FSOUND_Stream_GetOpenState; the last one repeats.
    std::deque<int> openStates = {FSOUND_OPENSTATE_READY};
    float left = 0.0f;
    float right = 0.0f;
    FSOUND_STREAMCALLBACK callback = nullptr;
};

extern FakeSound fakeSound;

// What MusicStream::Open records with the show's values before it first asks for the open state.
extern const std::vector<std::string> openCallsBeforePolling;
