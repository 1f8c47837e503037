// The show's own music track: it opens as a stream of the expected length, and its level, read in
// the sound layer's blocks, has the shape the pictures are timed to.
#include <unistd.h>

#include <cmath>
#include <vector>

#include "facts/show_facts.h"
#include "sound/peak_levels.h"
#include "sound/vorbis_reader.h"
#include "tests/sound/sound_test_support.h"

namespace {

const char* const shippedTrack = "./data/zelk-zizidi.ogg";

// The combined level of every block, as the show's level query reports it during playback.
std::vector<float> BlockLevels(VorbisReader& reader)
{
    std::vector<int16_t> samples;
    std::vector<int16_t> chunk(2 * VorbisReader::maxReadFrames);
    int frames;
    while ((frames = reader.Read(chunk.data())) > 0)
        samples.insert(samples.end(), chunk.begin(), chunk.begin() + 2 * frames);
    std::vector<float> levels;
    const size_t totalFrames = samples.size() / 2;
    for (size_t first = 0; first < totalFrames; first += levelBlockFrames) {
        const int count = int(std::min<size_t>(levelBlockFrames, totalFrames - first));
        float left, right;
        PeakLevels(samples.data() + 2 * first, count, &left, &right);
        levels.push_back(std::sqrt(left * left + right * right));
    }
    return levels;
}

double BlockStart(size_t block)
{
    return double(block) * levelBlockFrames / musicFramesPerSecond;
}

}  // namespace

TEST(ShippedTrack, DecodesTo110SecondsGiveOrTakeTwo)
{
    if (access(shippedTrack, R_OK) != 0)
        GTEST_SKIP() << shippedTrack << " is not there yet";
    FSOUND_STREAM* stream = FSOUND_Stream_Open(shippedTrack, streamMode, 0, 0);
    ASSERT_EQ(WaitForOpen(stream), FSOUND_OPENSTATE_READY);
    const double seconds = FSOUND_Stream_GetPCMLength(stream) / 44100.0;
    EXPECT_NEAR(seconds, 110.0, 2.0);
    FSOUND_Stream_Close(stream);
}

// A level above 0.9 flashes the screen and one above 1.0 is drawn as near silence, so the track
// passes 0.9 only on a few accents, never 1.0, and falls quiet through the break (42-58 s) so the
// grid settles; its tail has died out before the show ends.
TEST(ShippedTrack, FlashesOnAFewAccentsFallsQuietInTheBreakAndDiesOut)
{
    if (access(shippedTrack, R_OK) != 0)
        GTEST_SKIP() << shippedTrack << " is not there yet";
    VorbisReader reader;
    ASSERT_TRUE(reader.Open(shippedTrack));
    const std::vector<float> levels = BlockLevels(reader);
    ASSERT_GT(levels.size(), 4000u);

    int flashes = 0;
    float loudest = 0.0f, loudestInBreak = 0.0f, loudestInTail = 0.0f;
    for (size_t block = 0; block < levels.size(); ++block) {
        const float level = levels[block];
        const double start = BlockStart(block);
        flashes += level > flashLevel && (block == 0 || levels[block - 1] <= flashLevel);
        loudest = std::max(loudest, level);
        // The hit that ends the break starts in its last block.
        if (start >= 42.0 && start < 57.95)
            loudestInBreak = std::max(loudestInBreak, level);
        if (start >= 106.0)
            loudestInTail = std::max(loudestInTail, level);
    }
    EXPECT_GE(flashes, 15);
    EXPECT_LE(flashes, 30);
    EXPECT_LE(loudest, 1.0f);
    EXPECT_LT(loudestInBreak, 0.2f);
    EXPECT_LT(loudestInTail, 0.02f);
}
