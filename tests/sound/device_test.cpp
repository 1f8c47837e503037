// Starting and stopping the output device, the driver name the show logs, and what it says when
// no device opens.
#include <csignal>
#include <string>

#include "tests/sound/ogg_fixture.h"
#include "tests/sound/sound_test_support.h"
#include "tests/sound/test_signals.h"

TEST(Device, OpensOnTheChosenDriverAgainAndAgainAndNamesIt)
{
    for (int round = 0; round < 3; ++round) {
        ASSERT_TRUE(InitSoundOn("dummy")) << "round " << round;
        EXPECT_TRUE(FSOUND_Init(44100, 2, FSOUND_INIT_GLOBALFOCUS))
            << "a second Init keeps the device";
        const char* name = FSOUND_GetDriverName(FSOUND_GetDriver());
        ASSERT_NE(name, nullptr);
        EXPECT_EQ(std::string(name), "dummy");
        EXPECT_EQ(FSOUND_GetDriverName(FSOUND_GetDriver() + 1), nullptr);
        FSOUND_Close();
    }
    EXPECT_EQ(FSOUND_GetDriverName(FSOUND_GetDriver()), nullptr) << "no driver once closed";
}

TEST(Device, InitFailsWhenNoDeviceOpensAndGivesSdlsReasonAndTheDriver)
{
    EXPECT_FALSE(InitSoundOn("no-such-driver"));
    EXPECT_EQ(FSOUND_GetDriverName(FSOUND_GetDriver()), nullptr);
    EXPECT_EQ(std::string(FSOUND_GetInitError()),
              "Audio target 'no-such-driver' not available (driver: no-such-driver)");
    FSOUND_Close();

    ASSERT_TRUE(InitSoundOn("dummy"));
    EXPECT_EQ(std::string(FSOUND_GetInitError()), "") << "a success clears it";
    FSOUND_Close();
}

// SDL's audio start-up would install handlers that turn SIGINT and SIGTERM into quit events
// nobody reads; the program's own handling must stay in charge.
TEST(Device, StartingLeavesTheSignalHandlersAlone)
{
    ASSERT_TRUE(InitSoundOn("dummy"));
    for (int signalNumber : {SIGINT, SIGTERM}) {
        struct sigaction current = {};
        sigaction(signalNumber, nullptr, &current);
        EXPECT_EQ(current.sa_handler, SIG_DFL) << "signal " << signalNumber;
    }
    FSOUND_Close();
}

TEST(Device, StreamsOpenWithoutADeviceButDoNotPlay)
{
    const TempFile file(EncodeOgg(Sine(4410, 2, 440.0f, [](int, int) { return 0.5f; }), 2));
    FSOUND_STREAM* stream = FSOUND_Stream_Open(file.path().c_str(), streamMode, 0, 0);
    EXPECT_EQ(WaitForOpen(stream), FSOUND_OPENSTATE_READY);
    EXPECT_EQ(FSOUND_Stream_PlayEx(FSOUND_FREE, stream, nullptr, false), -1);
    FSOUND_Close();
    EXPECT_EQ(FSOUND_Stream_GetOpenState(stream), FSOUND_OPENSTATE_FAILED)
        << "Close forgets every stream";
}
