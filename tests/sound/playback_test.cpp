// Playing streams on the dummy driver: levels while playing, the end of playback, channel handles.
#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <set>
#include <thread>

#include "sound/peak_levels.h"
#include "tests/sound/ogg_fixture.h"
#include "tests/sound/sound_test_support.h"
#include "tests/sound/test_signals.h"

namespace {

// Half a second at 44100 Hz.
constexpr int halfSecond = 22050;
// Vorbis itself lifts the peaks of a pure tone by up to about 1.7 % at this quality; the exact
// values are checked against the decoded samples in LevelsArePeaksOfTheBlockMostRecentlyHandedOut.
constexpr float codecTolerance = 0.02f;

// One look at a playing stream: its position just before and just after reading the levels.
struct Reading {
    // The two positions bracket the level read. The audio thread may hand out a block in between,
    // so the levels belong to some block within this span, not to one exact position.
    unsigned positionBefore;
    float left;
    float right;
    bool known;
    unsigned positionAfter;
};

// A failed open is only recorded, not fatal, so the stream is returned in either case and the
// caller goes on with it.
FSOUND_STREAM* OpenReady(const TempFile& file)
{
    FSOUND_STREAM* stream = FSOUND_Stream_Open(file.path().c_str(), streamMode, 0, 0);
    EXPECT_EQ(WaitForOpen(stream), FSOUND_OPENSTATE_READY);
    return stream;
}

// Starts the stream and reads its levels every millisecond until it has played to its end.
std::vector<Reading> PlayAndRead(FSOUND_STREAM* stream, int* channel)
{
    *channel = FSOUND_Stream_PlayEx(FSOUND_FREE, stream, nullptr, false);
    EXPECT_GT(*channel, 0);
    const unsigned length = FSOUND_Stream_GetPCMLength(stream);
    std::vector<Reading> readings;
    // The end is judged by the position taken before the levels, so the last reading lies wholly
    // at the end of the stream. That reading is stored before the loop stops.
    const bool ended = WaitUntil([&] {
        Reading reading{};
        reading.positionBefore = FSOUND_Stream_GetPCMPosition(stream);
        reading.known = FSOUND_GetCurrentLevels(*channel, &reading.left, &reading.right);
        reading.positionAfter = FSOUND_Stream_GetPCMPosition(stream);
        readings.push_back(reading);
        return reading.positionBefore == length;
    });
    EXPECT_TRUE(ended) << "playback reaches the stream's length";
    return readings;
}

// Keeps the audio thread inside a sync callback, in the middle of playing its stream, until let go.
struct AudioThreadHold {
    // Guards both flags. The audio thread sets holding once it is inside the callback, and the
    // test sets released to let it go on.
    std::mutex mutex;
    std::condition_variable changed;
    bool holding = false;
    bool released = false;
};

signed char HoldAudioThread(FSOUND_STREAM*, const char*, int, void* userData)
{
    AudioThreadHold& hold = *static_cast<AudioThreadHold*>(userData);
    std::unique_lock<std::mutex> lock(hold.mutex);
    hold.holding = true;
    hold.changed.notify_all();
    // Waiting gives up the mutex, so the test can take it to see holding and set released. The
    // predicate covers a wake-up without cause and a release that came first.
    hold.changed.wait(lock, [&] { return hold.released; });
    return 1;
}

// The first condition rules out the silence before any block has gone out, the second the shorter
// last block and the silence after it. What remains are levels taken from full blocks of the tone.
bool IsWholeBlockInside(const Reading& reading, unsigned length)
{
    return reading.positionBefore >= unsigned(levelBlockFrames) &&
           reading.positionAfter + levelBlockFrames <= length;
}

}  // namespace

using Playback = SoundTest;

TEST_F(Playback, ToneGivesItsAmplitudeSilenceGivesZeroAndMonoIsDoubled)
{
    struct Case {
        const char* name;
        int channels;
        // Indexed by channel, so the mono case never uses its second amplitude and expects the
        // first on both sides.
        float amplitudes[2];
        float expected[2];
    };
    const Case cases[] = {
        {"half scale left, silent right", 2, {0.5f, 0.0f}, {0.5f, 0.0f}},
        {"silence", 2, {0.0f, 0.0f}, {0.0f, 0.0f}},
        {"mono at 0.8", 1, {0.8f, 0.0f}, {0.8f, 0.8f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TempFile file(EncodeOgg(
            Sine(halfSecond, c.channels, 1000.0f, [&](int, int ch) { return c.amplitudes[ch]; }),
            c.channels));
        FSOUND_STREAM* stream = OpenReady(file);
        int channel = 0;
        const std::vector<Reading> readings = PlayAndRead(stream, &channel);
        int checked = 0;
        for (const Reading& reading : readings) {
            EXPECT_TRUE(reading.known);
            if (!IsWholeBlockInside(reading, halfSecond))
                continue;
            // The tolerance scales with the expected level: 0.5 may be off by 0.01, while an
            // expected 0 allows no deviation at all.
            EXPECT_NEAR(reading.left, c.expected[0], codecTolerance * c.expected[0]);
            EXPECT_NEAR(reading.right, c.expected[1], codecTolerance * c.expected[1]);
            if (c.channels == 1) {
                EXPECT_EQ(reading.left, reading.right);
            }
            ++checked;
        }
        // Without this the loop could skip every reading and the test would pass without having
        // checked a level.
        EXPECT_GT(checked, 100) << "readings taken while whole blocks played";
        FSOUND_Stream_Close(stream);
    }
}

// Every reading must be the peak of a block that was the most recent one at some moment between
// the two position reads, computed from the file's own decoded samples by the same function.
TEST_F(Playback, LevelsArePeaksOfTheBlockMostRecentlyHandedOut)
{
    const float steps[] = {0.1f, 0.7f, 0.3f, 0.9f, 0.05f, 0.5f, 0.8f, 0.2f, 0.6f, 0.4f, 0.95f};
    constexpr int stepFrames = 700;
    constexpr int stepCount = int(sizeof steps / sizeof steps[0]);
    const TempFile file(EncodeOgg(
        Sine(26000, 2, 523.0f,
             [&](int frame, int ch) { return steps[(frame / stepFrames + 3 * ch) % stepCount]; }),
        2));
    const std::vector<int16_t> decoded = DecodeToStereo(file.path());
    const int length = int(decoded.size() / 2);
    ASSERT_EQ(length, 26000);
    std::vector<std::pair<float, float>> blockPeaks;
    for (int first = 0; first < length; first += levelBlockFrames) {
        float left = 0.0f;
        float right = 0.0f;
        // The last block may be shorter, so the count is cut to the frames left and nothing is
        // read past the decoded samples.
        PeakLevels(&decoded[2 * size_t(first)], std::min(levelBlockFrames, length - first), &left,
                   &right);
        blockPeaks.emplace_back(left, right);
    }

    FSOUND_STREAM* stream = OpenReady(file);
    int channel = 0;
    std::set<int> blocksSeen;
    for (const Reading& reading : PlayAndRead(stream, &channel)) {
        // Once block k is out the position is (k + 1) blocks, so dividing and taking one away
        // gives k. The cast comes before the subtraction, so that position 0 gives -1 and not a
        // huge unsigned number.
        const int firstCandidate = int(reading.positionBefore / levelBlockFrames) - 1;
        // One block further than the position after the read implies, which allows for levels that
        // change just before the position does.
        const int lastCandidate = int(reading.positionAfter / levelBlockFrames);
        bool matched = false;
        for (int block = std::max(firstCandidate, 0);
             block <= std::min(lastCandidate, int(blockPeaks.size()) - 1) && !matched; ++block) {
            // Exact comparison is right here, as both sides come from the same function over the
            // same samples.
            if (reading.left == blockPeaks[size_t(block)].first &&
                reading.right == blockPeaks[size_t(block)].second) {
                matched = true;
                blocksSeen.insert(block);
            }
        }
        // Zero levels without a matching block are accepted only before the first block is out or
        // once the position has reached the end.
        const bool silentAllowed = firstCandidate < 0 || reading.positionAfter == unsigned(length);
        if (!matched) {
            EXPECT_TRUE(silentAllowed && reading.left == 0.0f && reading.right == 0.0f)
                << "level " << reading.left << " / " << reading.right << " between positions "
                << reading.positionBefore << " and " << reading.positionAfter;
        }
    }
    // A set, so several readings of one block count once. Up to three blocks may be missed when
    // this thread is not scheduled in time.
    EXPECT_GE(blocksSeen.size(), blockPeaks.size() - 3) << "nearly every block was read";
}

TEST_F(Playback, EndsAtTheLengthWithLevelsBackToZero)
{
    const TempFile file(
        EncodeOgg(Sine(halfSecond + 500, 2, 440.0f, [](int, int) { return 0.5f; }), 2));
    FSOUND_STREAM* stream = OpenReady(file);
    int channel = 0;
    PlayAndRead(stream, &channel);
    const unsigned length = FSOUND_Stream_GetPCMLength(stream);
    EXPECT_EQ(FSOUND_Stream_GetPCMPosition(stream), length);

    float left = -1.0f;
    float right = -1.0f;
    // The position reaches the length as the last block is handed out, when the levels may still
    // be that block's, so the drop to 0 has to be waited for.
    EXPECT_TRUE(WaitUntil([&] {
        return FSOUND_GetCurrentLevels(channel, &left, &right) && left == 0.0f && right == 0.0f;
    })) << "the level goes back to 0 once the last block is out";
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(FSOUND_Stream_GetPCMPosition(stream), length) << "no loop";
    // The channel stays known after the end; it reads 0 rather than becoming invalid.
    EXPECT_TRUE(FSOUND_GetCurrentLevels(channel, &left, &right));
    EXPECT_EQ(left, 0.0f);
    EXPECT_EQ(right, 0.0f);
    EXPECT_EQ(FSOUND_Stream_PlayEx(FSOUND_FREE, stream, nullptr, false), -1) << "plays once";
    EXPECT_FALSE(FSOUND_Stream_AddSyncPoint(stream, 0, "late"));
}

TEST_F(Playback, OtherChannelsReadZeroWhileAStreamPlays)
{
    const TempFile file(EncodeOgg(Sine(halfSecond, 2, 440.0f, [](int, int) { return 0.5f; }), 2));
    FSOUND_STREAM* stream = OpenReady(file);
    float left = -1.0f;
    float right = -1.0f;
    EXPECT_FALSE(FSOUND_GetCurrentLevels(0, &left, &right)) << "before play";
    EXPECT_EQ(left, 0.0f);
    EXPECT_EQ(right, 0.0f);

    const int channel = FSOUND_Stream_PlayEx(FSOUND_FREE, stream, nullptr, false);
    ASSERT_GT(channel, 0);
    // Waits until the playing channel is clearly loud, so that the zeros below cannot come from a
    // stream that has not started sounding.
    ASSERT_TRUE(WaitUntil([&] {
        FSOUND_GetCurrentLevels(channel, &left, &right);
        return left > 0.4f;
    }));
    for (int other : {0, channel + 1, -1}) {
        left = -1.0f;
        right = -1.0f;
        EXPECT_FALSE(FSOUND_GetCurrentLevels(other, &left, &right)) << "channel " << other;
        EXPECT_EQ(left, 0.0f) << "channel " << other;
        EXPECT_EQ(right, 0.0f) << "channel " << other;
    }
}

TEST_F(Playback, ClosingAPlayingStreamFreesItsChannelAndOthersPlayOn)
{
    const TempFile file(EncodeOgg(Sine(halfSecond, 2, 440.0f, [](int, int) { return 0.5f; }), 2));
    FSOUND_STREAM* first = OpenReady(file);
    FSOUND_STREAM* second = OpenReady(file);
    const int firstChannel = FSOUND_Stream_PlayEx(FSOUND_FREE, first, nullptr, false);
    ASSERT_GT(firstChannel, 0);
    // 4096 of 22050 frames, so the stream is closed in the middle of playing.
    ASSERT_TRUE(WaitUntil([&] { return FSOUND_Stream_GetPCMPosition(first) > 4096; }));
    FSOUND_Stream_Close(first);
    float left = -1.0f;
    float right = -1.0f;
    EXPECT_FALSE(FSOUND_GetCurrentLevels(firstChannel, &left, &right));

    const int secondChannel = FSOUND_Stream_PlayEx(FSOUND_FREE, second, nullptr, false);
    EXPECT_GT(secondChannel, 0);
    // A new number, so that the old handle cannot read the levels of the second stream.
    EXPECT_NE(secondChannel, firstChannel);
    EXPECT_TRUE(WaitUntil([&] { return FSOUND_Stream_GetPCMPosition(second) > 4096; }));
    // The fixture's TearDown closes the device with the second stream still playing.
}

TEST_F(Playback, ClosingWaitsUntilTheAudioThreadHasLetGoOfTheStream)
{
    const TempFile file(EncodeOgg(Sine(halfSecond, 2, 440.0f, [](int, int) { return 0.5f; }), 2));
    FSOUND_STREAM* stream = FSOUND_Stream_Open(file.path().c_str(), streamMode, 0, 0);
    AudioThreadHold hold;
    // At frame 0, so the callback holds the audio thread as soon as playback begins. It is added
    // before the stream is known to be ready, which must work too.
    ASSERT_TRUE(FSOUND_Stream_AddSyncPoint(stream, 0, "hold"));
    ASSERT_TRUE(FSOUND_Stream_SetSyncCallback(stream, HoldAudioThread, &hold));
    ASSERT_EQ(WaitForOpen(stream), FSOUND_OPENSTATE_READY);
    ASSERT_GT(FSOUND_Stream_PlayEx(FSOUND_FREE, stream, nullptr, false), 0);
    {
        std::unique_lock<std::mutex> lock(hold.mutex);
        ASSERT_TRUE(
            hold.changed.wait_for(lock, std::chrono::seconds(10), [&] { return hold.holding; }));
    }

    std::atomic<bool> closed{false};
    // Close is expected to block, so it needs its own thread: called here, it would keep this test
    // from ever releasing the callback.
    std::thread closer([&] {
        FSOUND_Stream_Close(stream);
        closed = true;
    });
    // However long this wait, Close must not return while the audio thread still plays the stream.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_FALSE(closed) << "Close returned with the stream still in the audio thread's hands";

    {
        const std::lock_guard<std::mutex> lock(hold.mutex);
        // Set under the mutex, so the change cannot fall between the callback's check of the flag
        // and its going to sleep, where the notification would be lost.
        hold.released = true;
    }
    hold.changed.notify_all();
    // Joining comes after the release, or both threads would wait for ever. It must also come
    // before hold and closed go out of scope, as the other threads use them.
    closer.join();
    EXPECT_TRUE(closed);
}
