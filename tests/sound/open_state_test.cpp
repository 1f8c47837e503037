// Opening streams: the worker opens in the background, good files become ready, bad ones fail.
#include <cerrno>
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

// A tenth of a second at 44100 Hz, which keeps encoding and opening short.
constexpr int shortFrames = 4410;

std::vector<int16_t> Tone(int channels)
{
    return Sine(shortFrames, channels, 440.0f, [](int, int) { return 0.5f; });
}

// The fixed seed gives the same bytes on every run, so a failure can be repeated.
std::vector<unsigned char> RandomBytes(size_t count)
{
    std::mt19937 generator(1234);
    std::vector<unsigned char> bytes(count);
    for (unsigned char& byte : bytes)
        byte = static_cast<unsigned char>(generator());
    return bytes;
}

// Works on its own copy, so the caller's bytes stay whole. The length must not exceed the size,
// since resize would then pad with zeros instead of cutting.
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
        // Mono and stereo must both report 4410: the length counts frames, though the stereo file
        // holds 8820 samples.
        EXPECT_EQ(FSOUND_Stream_GetPCMLength(stream), unsigned(shortFrames)) << c.name;
        EXPECT_EQ(FSOUND_Stream_GetPCMPosition(stream), 0u) << c.name;
        FSOUND_Stream_Close(stream);
    }
}

// Each bad file differs from a good one in one respect, and the reason text must name it. A failed
// stream is still a handle that can be queried, refuses to play, and has to be closed.
TEST_F(OpenState, FilesThatAreNotMonoOrStereoOggVorbisAt44100FailAndSayWhy)
{
    const std::vector<unsigned char> good = EncodeOgg(Tone(2), 2);
    struct Case {
        const char* name;
        std::vector<unsigned char> bytes;
        const char* reason;
    };
    const Case cases[] = {
        {"empty file", {}, "not Ogg Vorbis"},
        {"random bytes", RandomBytes(8192), "not Ogg Vorbis"},
        {"cut inside the headers", Truncated(good, 200), "not Ogg Vorbis"},
        {"48 kHz", EncodeOgg(Sine(4800, 2, 440.0f, [](int, int) { return 0.5f; }), 2, 48000),
         "sample rate 48000 Hz (needs 44100)"},
        {"three channels", EncodeOgg(Tone(3), 3), "3 channels (needs 1 or 2)"},
    };
    for (const Case& c : cases) {
        const TempFile file(c.bytes);
        FSOUND_STREAM* stream = FSOUND_Stream_Open(file.path().c_str(), streamMode, 0, 0);
        EXPECT_EQ(WaitForOpen(stream), FSOUND_OPENSTATE_FAILED) << c.name;
        EXPECT_EQ(FSOUND_Stream_GetPCMLength(stream), 0u) << c.name;
        EXPECT_EQ(FSOUND_Stream_PlayEx(FSOUND_FREE, stream, nullptr, false), -1) << c.name;
        // Starts at -1 so that the 0 expected below can only come from the call writing it.
        int systemError = -1;
        EXPECT_STREQ(FSOUND_Stream_GetOpenError(stream, &systemError), c.reason) << c.name;
        EXPECT_EQ(systemError, 0) << c.name << ": no system call failed";
        FSOUND_Stream_Close(stream);
    }

    // A missing file is reported the other way round: the reason is empty and the system error
    // alone tells the cause.
    FSOUND_STREAM* missing = FSOUND_Stream_Open("./data/no-such-track.ogg", streamMode, 0, 0);
    EXPECT_EQ(WaitForOpen(missing), FSOUND_OPENSTATE_FAILED) << "missing file";
    int systemError = 0;
    EXPECT_STREQ(FSOUND_Stream_GetOpenError(missing, &systemError), "") << "missing file";
    EXPECT_EQ(systemError, ENOENT);
}

// A FIFO would block whoever opens or reads it until a writer comes, and a device never ends:
// neither is opened, and the stream fails at once, with no writer ever appearing.
TEST_F(OpenState, AnythingButARegularFileFailsAtOnce)
{
    // A writable array, because mkdtemp replaces the X's in place with the name it picked.
    char directory[] = "/tmp/zizidi-fifo-XXXXXX";
    ASSERT_NE(mkdtemp(directory), nullptr);
    const std::string pipePath = std::string(directory) + "/track.ogg";
    ASSERT_EQ(mkfifo(pipePath.c_str(), 0600), 0);

    // One path each for a pipe without a writer, a directory and a device that can be read for
    // ever.
    for (const std::string& path : {pipePath, std::string(directory), std::string("/dev/zero")}) {
        FSOUND_STREAM* stream = FSOUND_Stream_Open(path.c_str(), streamMode, 0, 0);
        ASSERT_NE(stream, nullptr);
        // Polls with its own limit, so a worker stuck in opening the pipe shows up as a failed
        // expectation for that path.
        EXPECT_TRUE(WaitUntil(
            [stream] { return FSOUND_Stream_GetOpenState(stream) == FSOUND_OPENSTATE_FAILED; },
            2.0))
            << path;
        int systemError = -1;
        EXPECT_STREQ(FSOUND_Stream_GetOpenError(stream, &systemError), "not a regular file")
            << path;
        EXPECT_EQ(systemError, 0) << path;
        FSOUND_Stream_Close(stream);
    }
    // The pipe goes first, because rmdir removes only an empty directory.
    unlink(pipePath.c_str());
    rmdir(directory);
}

// Root reads any file, so the case needs an ordinary user to mean anything.
TEST_F(OpenState, AnUnreadableFileSaysPermissionDenied)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "root may read every file";
    const TempFile file(EncodeOgg(Tone(2), 2));
    // Mode 0 takes the read permission from the owner too. The file can still be deleted
    // afterwards, as that depends on the directory's permissions.
    ASSERT_EQ(chmod(file.path().c_str(), 0), 0);
    FSOUND_STREAM* stream = FSOUND_Stream_Open(file.path().c_str(), streamMode, 0, 0);
    EXPECT_EQ(WaitForOpen(stream), FSOUND_OPENSTATE_FAILED);
    int systemError = 0;
    // Unlike the missing file, this case gives both a reason text and the system error.
    EXPECT_STREQ(FSOUND_Stream_GetOpenError(stream, &systemError), "permission denied");
    EXPECT_EQ(systemError, EACCES);
    FSOUND_Stream_Close(stream);
}

// Runs without the SoundTest fixture. Callers may pass on a null stream unchecked: queries answer
// as for a failed, empty stream, and closing it does nothing harmful.
TEST(StreamHandles, NullHandleReadsAsFailedAndEmpty)
{
    EXPECT_EQ(FSOUND_Stream_GetOpenState(nullptr), FSOUND_OPENSTATE_FAILED);
    int systemError = -1;
    // The reason is a null pointer here, not the empty string a missing file gives, so it must be
    // checked before it is used as text.
    EXPECT_EQ(FSOUND_Stream_GetOpenError(nullptr, &systemError), nullptr);
    EXPECT_EQ(systemError, 0);
    EXPECT_EQ(FSOUND_Stream_GetPCMLength(nullptr), 0u);
    EXPECT_EQ(FSOUND_Stream_GetPCMPosition(nullptr), 0u);
    EXPECT_FALSE(FSOUND_Stream_AddSyncPoint(nullptr, 0, "start"));
    FSOUND_Stream_Close(nullptr);
}
