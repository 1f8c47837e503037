// Shared steps of the sound tests: starting the layer on a chosen SDL driver, waiting, playing.
#pragma once

#include <gtest/gtest.h>

#include "sound/fsound.h"
#include "tests/support/wait_until.h"

// The mode the show opens its music with.
constexpr unsigned streamMode = FSOUND_LOOP_OFF | FSOUND_MPEGACCURATE | FSOUND_NONBLOCKING;

// Starts the sound layer on the named SDL audio driver, whatever the caller's environment says.
bool InitSoundOn(const char* driver);

// Waits for the stream to leave the opening state and returns its final open state.
int WaitForOpen(FSOUND_STREAM* stream);

// Each test starts on SDL's dummy driver, which plays at real-time pace, and closes it after.
class SoundTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(InitSoundOn("dummy")); }
    void TearDown() override { FSOUND_Close(); }
};
