// The sequencer's rules that need no GL: the sync callback's answer, which record playback has
// passed last, and which names are scene markers.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "tests/timeline/test_files.h"
#include "timeline/sequencer.h"

namespace {

TEST(OnSyncPoint, IsFalseOnlyForFinishInAnyCase)
{
    struct Case {
        const char* name;
        bool result;
    };
    // clang-format off
    const Case cases[] = {
        {"finish", false}, {"FINISH", false}, {"FiNiSh", false}, {"finisH", false},
        {"finished", true}, {"finis", true}, {"", true}, {" finish", true},
        {"intro", true}, {"<scene_finish>", true},
    };
    // clang-format on
    for (const Case& c : cases)
        EXPECT_EQ(OnSyncPoint(nullptr, c.name, 0, nullptr) != 0, c.result) << '"' << c.name << '"';
}

TEST(MostRecentlyPassedIndex, IsTheGreatestOffsetNotAfterThePositionTheLaterOnATie)
{
    // clang-format off
    const std::vector<SyncPoint> records = {
        MakeSyncPoint("b", 2000), MakeSyncPoint("a", 1000), MakeSyncPoint("c", 3000),
        MakeSyncPoint("c again", 3000), MakeSyncPoint("d", 2500),
    };
    // clang-format on
    struct Case {
        unsigned position;
        int index;
    };
    // clang-format off
    const Case cases[] = {
        {0, -1},    {999, -1},  {1000, 1},  {1999, 1},   {2000, 0},
        {2499, 0},  {2500, 4},  {2999, 4},  {3000, 3},   {4294967295u, 3},
    };
    // clang-format on
    for (const Case& c : cases)
        EXPECT_EQ(MostRecentlyPassedIndex(records.data(), 5, c.position), c.index)
            << "position " << c.position;

    EXPECT_EQ(MostRecentlyPassedIndex(records.data(), 0, 5000), -1) << "no records";
    EXPECT_EQ(MostRecentlyPassedIndex(records.data(), 3, 5000), 2) << "only the counted records";
}

TEST(MostRecentlyPassedIndex, CountsARecordAtOffsetZeroAsPassedFromTheStart)
{
    const std::vector<SyncPoint> records = {MakeSyncPoint("", 0), MakeSyncPoint("", 0)};
    EXPECT_EQ(MostRecentlyPassedIndex(records.data(), 2, 0), 1);
}

TEST(IsSceneMarker, LooksForSceneMarkerTextInTheNameOnly)
{
    struct Case {
        std::string name;
        bool marker;
    };
    const Case cases[] = {
        {"<scene_", true},
        {"<scene_2>", true},
        {"drop<scene_2>outro", true},
        {"<SCENE_2>", false},
        {"<Scene_2>", false},
        {"<scene", false},
        {"scene_", false},
        {"", false},
        {std::string(57, 'x') + "<scene_", true},  // all 64 bytes, no NUL
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsSceneMarker(MakeSyncPoint(c.name.c_str(), 0)), c.marker)
            << '"' << c.name << '"';

    // A 64-byte name ending in "<scen" before an offset whose bytes read "e_": the record's
    // name holds no marker, whatever follows it in memory.
    SyncPoint straddling = MakeSyncPoint((std::string(59, 'x') + "<scen").c_str(), 0);
    std::memcpy(&straddling.pcmOffset, "e_\0", 4);
    EXPECT_FALSE(IsSceneMarker(straddling));
}

}  // namespace
