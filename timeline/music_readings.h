// What the show reads from its music each frame, the level and the play position: the stream's
// own readings, unless a program that renders offline feeds its values frame by frame.
#pragma once

#include "timeline/level_source.h"
#include "timeline/music_stream.h"
#include "timeline/play_position_source.h"

class MusicReadings final : public LevelSource, public PlayPositionSource {
public:
    explicit MusicReadings(MusicStream& stream) : stream(stream) {}

    // From now on the readings are these values; the stream is no longer asked.
    void Feed(float level, unsigned playPosition);

    float Level() override;
    unsigned PlayPosition() override;

private:
    MusicStream& stream;
    bool fed = false;
    float fedLevel = 0.0f;
    unsigned fedPlayPosition = 0;
};
