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

    // For a picture drawn this many times the height of the show's window, so that anything
    // sized in pixels keeps its look; 1 in the show.
    void SetPixelScale(float scale) { pixelScale = scale; }

    float startTime = 0.0f;

private:
    LevelSource& level;
    float pixelScale = 1.0f;
};
