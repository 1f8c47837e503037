// The grey level of each point of the backdrop band, from time and music level.
#pragma once

constexpr int pointRowCount = 17;
constexpr int pointColumnCount = 81;
// Points lie this far apart in both directions of the band.
constexpr float pointSpacing = 0.25f;

// The part of a point's ring phase shared by its whole row: ((row + t) * 0.2)^2 as a 32-bit float.
float PointRowPhase(int row, float t);

// The grey level of point (row, column), as handed to GL; 1 and above draws white.
float PointGrey(float rowPhase, int row, int column, float t, float level);
