// The show's one scene: the loading sequence and the frame drawn from time and music level.
#pragma once

#include "intro/intro_pictures.h"
#include "timeline/level_source.h"
#include "timeline/scene.h"

class IntroScene : public Scene {
public:
    IntroScene(IntroPictures& pictures, LevelSource& level) : pictures(pictures), level(level) {}

    // Past the show's end it draws nothing; ending the show is the frame pass's business.
    void Render(float time) override;
    bool Load(const char* arg) override;
    void Enter(float time, int index) override;

    // For a picture drawn this many times the height of the show's window, so that anything
    // sized in pixels keeps its look; 1 in the show.
    void SetPixelScale(float scale) { pixelScale = scale; }

    float startTime = 0.0f;

private:
    IntroPictures& pictures;
    LevelSource& level;
    float pixelScale = 1.0f;
};
