// The show's own music track opens as a stream of the expected length.
#include <unistd.h>

#include "tests/sound/sound_test_support.h"

TEST(ShippedTrack, DecodesTo110SecondsGiveOrTakeTwo)
{
    const char* path = "./data/zelk-zizidi.ogg";
    if (access(path, R_OK) != 0)
        GTEST_SKIP() << path << " is not there yet";
    FSOUND_STREAM* stream = FSOUND_Stream_Open(path, streamMode, 0, 0);
    ASSERT_EQ(WaitForOpen(stream), FSOUND_OPENSTATE_READY);
    const double seconds = FSOUND_Stream_GetPCMLength(stream) / 44100.0;
    EXPECT_NEAR(seconds, 110.0, 2.0);
    FSOUND_Stream_Close(stream);
}
