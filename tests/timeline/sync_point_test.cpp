// The sync-point reader on a table of files, and the bounds of a record's name.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "tests/support/scoped_work_dir.h"
#include "tests/timeline/test_files.h"
#include "timeline/sync_point.h"

namespace {

// A record the reader has not touched: every byte 0xAB.
SyncPoint Untouched()
{
    SyncPoint point;
    std::memset(&point, 0xAB, sizeof point);
    return point;
}

bool SameBytes(const SyncPoint& a, const SyncPoint& b)
{
    // Compares name bytes behind the NUL as well, so leftovers there count as a difference even
    // when both names read the same.
    return std::memcmp(&a, &b, sizeof a) == 0;
}

std::vector<SyncPoint> ManyRecords(uint32_t count)
{
    std::vector<SyncPoint> records;
    for (uint32_t i = 0; i < count; ++i)
        records.push_back(MakeSyncPoint(("point " + std::to_string(i)).c_str(), i * 100));
    return records;
}

TEST(SyncPointFile, ReadsTheStatedRecordsAndNothingElse)
{
    const std::string sixtyFour(64, 'x');
    const SyncPoint intro = MakeSyncPoint("intro", 0);
    const SyncPoint drop = MakeSyncPoint("<scene_2>", 1411200);
    const SyncPoint noNul = MakeSyncPoint(sixtyFour.c_str(), 4294967295u);
    const SyncPoint zero = {};
    const std::vector<SyncPoint> many = ManyRecords(5000);

    std::string shortFile = SyncFileBytes(3, {intro, drop});
    shortFile.resize(shortFile.size() - sizeof(SyncPoint) + 5);  // ends inside drop's name
    SyncPoint dropCut = zero;
    std::memcpy(dropCut.name, drop.name, 5);

    struct Case {
        const char* what;
        std::string bytes;
        uint32_t count;
        std::vector<SyncPoint> records;  // the first records expected after reading
        std::string log;
    };
    const std::string overLine =
        "Sync points: ./points.ess states 5000 records, reading the first 4096\n";
    // Only the count's top byte takes it past the capacity: without it the count would be 2.
    const uint32_t topByteCount = 0x01000002;
    const std::string topByteLine =
        "Sync points: ./points.ess states 16777218 records, reading the first 4096\n";
    // clang-format off
    const Case cases[] = {
        {"normal, with bytes after the last record",
         SyncFileBytes(2, {intro, drop, intro}) + "tail", 2, {intro, drop}, ""},
        {"count 0", SyncFileBytes(0, {intro}), 0, {}, ""},
        {"empty file", "", 0, {}, ""},
        {"short file", shortFile, 3, {intro, dropCut, zero}, ""},
        {"name without NUL", SyncFileBytes(1, {noNul}), 1, {noNul}, ""},
        {"count above 4096", SyncFileBytes(5000, many), 4096,
         std::vector<SyncPoint>(many.begin(), many.begin() + 4096), overLine},
        {"count of 2^24 and more, in a short file", SyncFileBytes(topByteCount, {intro, drop}),
         4096, {intro, drop, zero}, topByteLine},
    };
    // clang-format on
    for (const Case& c : cases) {
        ScopedWorkDir workDir;
        WriteFile("points.ess", c.bytes);
        // One record more than the capacity, to see that nothing is written past it.
        std::vector<SyncPoint> records(syncPointCapacity + 1, Untouched());

        EXPECT_EQ(ReadSyncPoints("./points.ess", records.data()), c.count) << c.what;
        for (size_t i = 0; i < c.records.size(); ++i)
            EXPECT_TRUE(SameBytes(records[i], c.records[i])) << c.what << ", record " << i;
        EXPECT_TRUE(SameBytes(records[c.count], Untouched())) << c.what;
        EXPECT_EQ(ReadFile("demo.log"), c.log) << c.what;
    }
}

TEST(SyncPointFile, AMissingFileGivesNoRecordsAndOneLineNamingIt)
{
    ScopedWorkDir workDir;
    std::vector<SyncPoint> records(syncPointCapacity, Untouched());
    EXPECT_EQ(ReadSyncPoints("./data/syncpoints.ess", records.data()), 0u);
    // Zero filling starts only once the file is open, so a failed open leaves the caller's array
    // as it was.
    EXPECT_TRUE(SameBytes(records[0], Untouched()));
    EXPECT_EQ(ReadFile("demo.log"), "Sync points: cannot open ./data/syncpoints.ess\n");
}

TEST(SyncPointName, EndsAtTheFirstNulOrAtTheRecordsSixtyFourthByte)
{
    SyncPoint padded = MakeSyncPoint("drop", 7);
    // "drop" has its NUL at index 4, so the extra bytes start at 5 and leave it in place.
    std::memcpy(padded.name + 5, "ignored", 7);  // bytes after the NUL are not part of the name
    const std::string sixtyFour(64, 'y');

    EXPECT_EQ(NameOf(MakeSyncPoint("", 0)), "");
    EXPECT_EQ(NameOf(padded), "drop");
    EXPECT_EQ(NameOf(MakeSyncPoint(std::string(63, 'z').c_str(), 0)), std::string(63, 'z'));
    // The offset's bytes are all the letter A, so a search running past the name would lengthen
    // the result instead of meeting a zero.
    EXPECT_EQ(NameOf(MakeSyncPoint(sixtyFour.c_str(), 0x41414141)), sixtyFour);
}

}  // namespace
