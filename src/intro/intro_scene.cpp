// The scene's entry and loading steps; the drawing lives with its layers.
#include "intro/intro_scene.h"

#include "intro/loading_sequence.h"

void IntroScene::Enter(float time, int)
{
    if (!entered)
        startTime = time;
    entered = true;
}

bool IntroScene::Load(const char*)
{
    startTime = 0.0f;
    entered = false;
    RunLoadingSequence(pictures);
    return true;
}
