// Sync points reported from the audio thread as playback passes them, once each and in order.
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "sound/peak_levels.h"
#include "tests/sound/ogg_fixture.h"
#include "tests/sound/sound_test_support.h"
#include "tests/sound/test_signals.h"

namespace {

// Registers sync points out of order on a half-second tone, plays it once and checks which points
// fire, in what order, on which thread and at what position. The callback appends a Report on the
// audio thread, and the test thread inspects the list under the same mutex before and after
// playback. Points and callback are set before playback starts.
constexpr unsigned fixtureFrames = 22050;

struct Report {
    FSOUND_STREAM* stream;
    // Kept as the pointer received, so the test can compare it with the address it registered.
    const char* name;
    int offset;
    void* userData;
    // Read inside the callback, so it shows where playback stood when the point fired.
    unsigned position;
    std::thread::id thread;
};

struct Recorder {
    std::mutex mutex;
    std::vector<Report> reports;
};

signed char Record(FSOUND_STREAM* stream, const char* name, int offset, void* userData)
{
    Recorder& recorder = *static_cast<Recorder*>(userData);
    const std::lock_guard<std::mutex> lock(recorder.mutex);
    recorder.reports.push_back({stream, name, offset, userData,
                                FSOUND_Stream_GetPCMPosition(stream), std::this_thread::get_id()});
    return 1;
}

}  // namespace

using SyncPoints = SoundTest;

TEST_F(SyncPoints, FireOnceInOffsetOrderWhenPlaybackReachesThem)
{
    struct Point {
        unsigned offset;
        const char* name;
    };
    // Added out of order; "tie-a" and "tie-b" share an offset and keep their order of addition.
    // clang-format off
    const Point points[] = {
        {5000, "tie-a"},      {0, "start"},          {1024, "second-block"},
        {5000, "tie-b"},      {1023, "first-block"}, {fixtureFrames - 1, "last-frame"},
        {fixtureFrames, "end"}, {fixtureFrames + 100000, "far-past-the-end"},
    };
    // clang-format on
    const char* expectedOrder[] = {"start", "first-block", "second-block", "tie-a",
                                   "tie-b", "last-frame",  "end"};

    const TempFile file(
        EncodeOgg(Sine(int(fixtureFrames), 2, 440.0f, [](int, int) { return 0.5f; }), 2));
    FSOUND_STREAM* stream = FSOUND_Stream_Open(file.path().c_str(), streamMode, 0, 0);
    for (const Point& point : points)
        EXPECT_TRUE(FSOUND_Stream_AddSyncPoint(stream, point.offset, point.name));
    Recorder recorder;
    EXPECT_TRUE(FSOUND_Stream_SetSyncCallback(stream, Record, &recorder));
    ASSERT_EQ(WaitForOpen(stream), FSOUND_OPENSTATE_READY);
    ASSERT_EQ(FSOUND_Stream_GetPCMLength(stream), fixtureFrames);
    {
        const std::lock_guard<std::mutex> lock(recorder.mutex);
        EXPECT_TRUE(recorder.reports.empty()) << "nothing fires before playback";
    }

    ASSERT_GT(FSOUND_Stream_PlayEx(FSOUND_FREE, stream, nullptr, false), 0);
    ASSERT_TRUE(WaitUntil([&] { return FSOUND_Stream_GetPCMPosition(stream) == fixtureFrames; }));
    // The audio thread reports the points that its last block passed after it moved the position.
    EXPECT_TRUE(WaitUntil([&] {
        const std::lock_guard<std::mutex> lock(recorder.mutex);
        return recorder.reports.size() >= std::size(expectedOrder);
    }));

    const std::lock_guard<std::mutex> lock(recorder.mutex);
    ASSERT_EQ(recorder.reports.size(), std::size(expectedOrder));
    for (size_t index = 0; index < recorder.reports.size(); ++index) {
        const Report& report = recorder.reports[index];
        SCOPED_TRACE(expectedOrder[index]);
        EXPECT_EQ(std::string(report.name), expectedOrder[index]);
        const Point* added = nullptr;
        for (const Point& point : points) {
            if (point.name == report.name)
                added = &point;
        }
        ASSERT_NE(added, nullptr) << "the name pointer given is passed back";
        EXPECT_EQ(report.offset, int(added->offset));
        EXPECT_EQ(report.stream, stream);
        EXPECT_EQ(report.userData, &recorder);
        EXPECT_NE(report.thread, std::this_thread::get_id());
        // The device takes whole blocks from the start of playback, so a point fires with the
        // first block whose end reaches its frame.
        const unsigned blocks =
            std::max(1u, (added->offset + levelBlockFrames - 1) / levelBlockFrames);
        EXPECT_EQ(report.position, std::min(blocks * levelBlockFrames, fixtureFrames));
    }
}
