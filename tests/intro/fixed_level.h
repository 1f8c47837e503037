// A music level that the test sets, in place of the stream's.
#pragma once

#include "timeline/level_source.h"

class FixedLevel final : public LevelSource {
public:
    float value = 0.0f;
    float Level() override { return value; }
};
