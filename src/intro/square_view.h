// The view the loading screen and every frame of the show look through.
#pragma once

// Replaces the current matrix (the show draws in the model-view matrix alone) with a square
// 130-degree perspective from 0.1 to 2000 units, stretched over the window.
void LoadSquareView();

// The square pictures shown whole, the loading picture and the captions, stand this far in front
// of the eye and reach this far either side of their centre: there they span 58 % of the view.
constexpr float pictureDistance = 2.0f;
constexpr float pictureHalfSide = 2.5f;
