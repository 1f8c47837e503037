// The capture's writer threads: every frame arrives whole and in order however slowly the other
// end reads, a pipe whose reader has gone is reported, not hidden, a reader that takes nothing is
// given up on when asked, and the music goes no further than allowed and ends once all of it
// is written.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

#include "programs/capture/audio_feeder.h"
#include "programs/capture/frame_writer.h"

namespace {

// Larger than a pipe's buffer, so that every frame's write blocks until the reader takes it.
constexpr size_t frameBytes = 200 * 1024;
constexpr int frameCount = 6;

std::vector<unsigned char> Frame(int index)
{
    std::vector<unsigned char> frame(frameBytes);
    for (size_t i = 0; i < frame.size(); ++i)
        frame[i] = static_cast<unsigned char>(index * 31 + i % 251);
    return frame;
}

// Reads everything until the write end closes, in small pieces with pauses between them.
std::vector<unsigned char> ReadSlowly(int input)
{
    std::vector<unsigned char> bytes;
    unsigned char piece[4096];
    ssize_t count = 0;
    int pieces = 0;
    while ((count = read(input, piece, sizeof piece)) > 0) {
        bytes.insert(bytes.end(), piece, piece + count);
        if (++pieces % 64 == 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return bytes;
}

TEST(FrameWriter, DeliversEveryFrameWholeAndInOrderToASlowReader)
{
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    std::vector<unsigned char> received;
    std::thread reader([&] { received = ReadSlowly(ends[0]); });

    std::string error;
    {
        FrameWriter writer(ends[1], frameBytes);
        for (int index = 0; index < frameCount; ++index) {
            // The caller's buffer is reused at once, as the capture reuses its read-back buffer.
            std::vector<unsigned char> frame = Frame(index);
            EXPECT_TRUE(writer.Queue(frame.data(), error)) << error;
            std::fill(frame.begin(), frame.end(), 0);
        }
        EXPECT_TRUE(writer.Finish(error)) << error;
    }
    close(ends[1]);
    reader.join();
    close(ends[0]);

    ASSERT_EQ(received.size(), frameCount * frameBytes);
    for (int index = 0; index < frameCount; ++index)
        EXPECT_TRUE(std::equal(received.begin() + index * frameBytes,
                               received.begin() + (index + 1) * frameBytes, Frame(index).begin()))
            << "frame " << index;
}

TEST(FrameWriter, AReaderThatIsGoneFailsTheNextQueueAndTheFinish)
{
    // As in the capture, a closed pipe shows as a failed write, not as a signal.
    std::signal(SIGPIPE, SIG_IGN);
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    close(ends[0]);

    FrameWriter writer(ends[1], frameBytes);
    const std::vector<unsigned char> frame = Frame(0);
    std::string error;
    bool refused = false;
    // The first frames may still be queued before the thread has met the closed pipe.
    for (int attempt = 0; attempt < 10 && !refused; ++attempt)
        refused = !writer.Queue(frame.data(), error);
    EXPECT_TRUE(refused);
    EXPECT_NE(error.find("Broken pipe"), std::string::npos) << error;

    std::string finishError;
    EXPECT_FALSE(writer.Finish(finishError));
    EXPECT_EQ(finishError, error);
    close(ends[1]);
}

// A reader that takes nothing: once the writer is told to give up, the blocked queue and the
// finish return with that reason instead of waiting for ever.
TEST(FrameWriter, GivesUpOnAReaderThatTakesNothingWhenToldTo)
{
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    std::atomic<bool> giveUp{false};
    FrameWriter writer(ends[1], frameBytes, [&giveUp] { return giveUp.load(); });
    const std::vector<unsigned char> frame = Frame(0);
    std::string error;
    std::thread stopper([&giveUp] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        giveUp = true;
    });
    bool refused = false;
    for (int attempt = 0; attempt < 10 && !refused; ++attempt)
        refused = !writer.Queue(frame.data(), error);
    stopper.join();
    EXPECT_TRUE(refused);
    EXPECT_EQ(error, gaveUpWaiting);
    std::string finishError;
    EXPECT_FALSE(writer.Finish(finishError));
    EXPECT_EQ(finishError, gaveUpWaiting);
    close(ends[0]);
    close(ends[1]);
}

// The music goes only as far as it is allowed, however much more there is: a capture stopped
// early ends its sound with its last frame.
TEST(AudioFeeder, WritesWhatIsAllowedAndNoMore)
{
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    std::vector<unsigned char> received;
    std::thread reader([&] { received = ReadSlowly(ends[0]); });
    const std::vector<unsigned char> music = Frame(7);
    std::string error;
    {
        AudioFeeder feeder(ends[1], music);
        feeder.Allow(70000);
        feeder.Allow(30000);  // never less than before
        feeder.Allow(150000);
        EXPECT_TRUE(feeder.Finish(error)) << error;
    }
    reader.join();
    close(ends[0]);
    ASSERT_EQ(received.size(), 150000u);
    EXPECT_TRUE(std::equal(received.begin(), received.end(), music.begin()));
}

// A reader that waits for the end of the music before it reads anything else (its last packet
// is short) sees the end as soon as the whole music is written, before the caller finishes.
TEST(AudioFeeder, EndsThePipeOnceTheWholeMusicIsWritten)
{
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    std::vector<unsigned char> received;
    std::thread reader([&] { received = ReadSlowly(ends[0]); });
    const std::vector<unsigned char> music = Frame(3);
    AudioFeeder feeder(ends[1], music);
    feeder.Allow(music.size() * 2);
    reader.join();
    close(ends[0]);
    EXPECT_EQ(received, music);
    std::string error;
    EXPECT_TRUE(feeder.Finish(error)) << error;
}

// ffmpeg told to end with the shortest stream closes the music's pipe once the frames have ended:
// the feeder stops there without calling it a failure.
TEST(AudioFeeder, AReaderThatClosesItsEndEarlyEndsTheFeedingQuietly)
{
    std::signal(SIGPIPE, SIG_IGN);
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    AudioFeeder feeder(ends[1], Frame(5));
    feeder.Allow(frameBytes);
    close(ends[0]);
    std::string error;
    EXPECT_TRUE(feeder.Finish(error)) << error;
}

}  // namespace
