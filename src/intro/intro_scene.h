// The show's one scene: the loading sequence and the frame drawn from time and music level.
#pragma once

#include "intro/intro_pictures.h"
#include "timeline/scene.h"

class IntroScene : public Scene {
public:
    explicit IntroScene(IntroPictures& pictures) : pictures(pictures) {}

    // Past the show's end it draws nothing; ending the show is the frame pass's business.
    void Render(const FrameInputs& frame) override;
    bool Load(const char* arg) override;
    void Enter(float time, int index) override;

    // For a picture drawn this many times the height of the show's window, so that anything
    // sized in pixels keeps its look; 1 in the show.
    void SetPixelScale(float scale) { pixelScale = scale; }

private:
    IntroPictures& pictures;
    // The time of the first Enter since the last reset: the scene's record of when it began.
    // Nothing reads it, as every frame is drawn from its own time.
    float startTime = 0.0f;
    float pixelScale = 1.0f;
};
