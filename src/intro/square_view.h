// The view the loading screen and every frame of the show look through.
#pragma once

// Replaces the current matrix (the show draws in the model-view matrix alone) with a square
// 130-degree perspective from 0.1 to 2000 units, stretched over the window.
void LoadSquareView();
