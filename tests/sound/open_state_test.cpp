// Opening streams: the worker opens in the background, good files become ready, bad ones fail.
#include <fcntl.h>
#include <random>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

#include "tests/sound/ogg_fixture.h"
#include "tests/sound/sound_test_support.h"
#include "tests/sound/test_signals.h"

namespace {

constexpr int shortFrames = 4410;

std::vector<int16_t> Tone(int channels)
{
    return Sine(shortFrames, channels, 440.0f, [](int, int) { return 0.5f; });
}

std::vector<unsigned char> RandomBytes(size_t count)
{
    std::mt19937 generator(1234);
    std::vector<unsigned char> bytes(count);
    for (unsigned char& byte : bytes)
        byte = static_cast<unsigned char>(generator());
    return bytes;
}

std::vector<unsigned char> Truncated(std::vector<unsigned char> bytes, size_t length)
{
    bytes.resize(length);
    return bytes;
}

}  // namespace

using OpenState = SoundTest;

TEST_F(OpenState, ReadyStreamsReportTheirLengthInFrames)
{
    struct Case {
        const char* name;
        int channels;
    };
    for (const Case& c : {Case{"mono", 1}, Case{"stereo", 2}}) {
        const TempFile file(EncodeOgg(Tone(c.channels), c.channels));
        FSOUND_STREAM* stream = FSOUND_Stream_Open(file.path().c_str(), streamMode, 0, 0);
        ASSERT_NE(stream, nullptr);
        EXPECT_EQ(WaitForOpen(stream), FSOUND_OPENSTATE_READY) << c.name;
        EXPECT_EQ(FSOUND_Stream_GetPCMLength(stream), unsigned(shortFrames)) << c.name;
        EXPECT_EQ(FSOUND_Stream_GetPCMPosition(stream), 0u) << c.name;
        FSOUND_Stream_Close(stream);
    }
}

TEST_F(OpenState, FilesThatAreNotShortMonoOrStereoOggVorbisAt44100Fail)
{
    const std::vector<unsigned char> good = EncodeOgg(Tone(2), 2);
    struct Case {
        const char* name;
        std::vector<unsigned char> bytes;
    };
    const Case cases[] = {
        {"empty file", {}},
        {"random bytes", RandomBytes(8192)},
        {"cut inside the headers", Truncated(good, 200)},
        {"48 kHz", EncodeOgg(Sine(4800, 2, 440.0f, [](int, int) { return 0.5f; }), 2, 48000)},
        {"three channels", EncodeOgg(Tone(3), 3)},
    };
    for (const Case& c : cases) {
        const TempFile file(c.bytes);
        FSOUND_STREAM* stream = FSOUND_Stream_Open(file.path().c_str(), streamMode, 0, 0);
        EXPECT_EQ(WaitForOpen(stream), FSOUND_OPENSTATE_FAILED) << c.name;
        EXPECT_EQ(FSOUND_Stream_GetPCMLength(stream), 0u) << c.name;
        EXPECT_EQ(FSOUND_Stream_PlayEx(FSOUND_FREE, stream, nullptr, false), -1) << c.name;
        FSOUND_Stream_Close(stream);
    }

    FSOUND_STREAM* missing = FSOUND_Stream_Open("./data/no-such-track.ogg", streamMode, 0, 0);
    EXPECT_EQ(WaitForOpen(missing), FSOUND_OPENSTATE_FAILED) << "missing file";
}

// A pipe with no writer blocks whoever opens it, so the worker stays in its open for as long as
// the test wants: the call must still return at once and the state must read "opening".
TEST_F(OpenState, OpenReturnsAtOnceAndReadsOpeningUntilTheWorkerIsDone)
{
    char directory[] = "/tmp/zizidi-fifo-XXXXXX";
    ASSERT_NE(mkdtemp(directory), nullptr);
    const std::string pipePath = std::string(directory) + "/track.ogg";
    ASSERT_EQ(mkfifo(pipePath.c_str(), 0600), 0);

    FSOUND_STREAM* stream = FSOUND_Stream_Open(pipePath.c_str(), streamMode, 0, 0);
    ASSERT_NE(stream, nullptr);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(FSOUND_Stream_GetOpenState(stream), FSOUND_OPENSTATE_OPENING);
    EXPECT_EQ(FSOUND_Stream_GetPCMLength(stream), 0u);
    EXPECT_EQ(FSOUND_Stream_PlayEx(FSOUND_FREE, stream, nullptr, false), -1);

    // Opening the writer lets the worker's open through; closing it at once leaves an empty file.
    close(open(pipePath.c_str(), O_WRONLY));
    EXPECT_EQ(WaitForOpen(stream), FSOUND_OPENSTATE_FAILED);
    FSOUND_Stream_Close(stream);
    unlink(pipePath.c_str());
    rmdir(directory);
}

TEST(StreamHandles, NullHandleReadsAsFailedAndEmpty)
{
    EXPECT_EQ(FSOUND_Stream_GetOpenState(nullptr), FSOUND_OPENSTATE_FAILED);
    EXPECT_EQ(FSOUND_Stream_GetPCMLength(nullptr), 0u);
    EXPECT_EQ(FSOUND_Stream_GetPCMPosition(nullptr), 0u);
    EXPECT_FALSE(FSOUND_Stream_AddSyncPoint(nullptr, 0, "start"));
    FSOUND_Stream_Close(nullptr);
}
