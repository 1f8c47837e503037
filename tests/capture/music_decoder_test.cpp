// The capture's decoding of the whole track on its own thread: the shipped track, a missing file.
#include <gtest/gtest.h>

#include <string>

#include "programs/capture/music_decoder.h"
#include "timeline/show_clock.h"

namespace {

TEST(CaptureDecoder, ReadsTheShippedTrackWholeAndRefusesAMissingFile)
{
    DecodedMusic music;
    std::string error;
    ASSERT_EQ(MusicDecoding("./data/zelk-zizidi.ogg").Wait(music, error),
              MusicDecoding::Outcome::decoded)
        << error;
    // The track outlasts the video, so every frame of the show has music under it.
    EXPECT_GT(music.FrameCount(), MusicFrameOfFrame(ShownFrameCount(60), 60));
    EXPECT_GT(LevelAt(music, MusicFrameOfFrame(50 * 60, 60)), 0.0f);

    EXPECT_EQ(MusicDecoding("./data/no-such-track.ogg").Wait(music, error),
              MusicDecoding::Outcome::failed);
    EXPECT_NE(error.find("./data/no-such-track.ogg"), std::string::npos) << error;
}

}  // namespace
