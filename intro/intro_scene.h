// The show's one scene: the loading sequence and the frame drawn from time and music level.
#pragma once

#include "timeline/level_source.h"
#include "timeline/scene.h"

class IntroScene : public Scene {
public:
    explicit IntroScene(LevelSource& level) : level(level) {}

    void Render(float time) override;
    bool Load(const char* arg) override;
    void Enter(float time, int index) override;

    float startTime = 0.0f;

private:
    LevelSource& level;
};
