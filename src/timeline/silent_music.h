// The show's music for a program that renders offline and makes each frame's readings itself: no
// sound system starts, and the music reads silent, at its start and not playing.
#pragma once

#include "timeline/music.h"

class SilentMusic final : public Music {
public:
    void Open(const char*, int) override {}
    void AddSyncPoint(unsigned, const char*) override {}
    void SetSyncCallback(FSOUND_STREAMCALLBACK) override {}
    void Play() override {}
    void Reopen() override {}
    bool IsPlaying() override { return false; }
    float Level() override { return 0.0f; }
    unsigned PlayPosition() override { return 0u; }
};
