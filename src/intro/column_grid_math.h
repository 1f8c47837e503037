// The column grid's arithmetic: where the grid circles, how each cell bobs, rises and is coloured.
#pragma once

#include <cstddef>

constexpr int gridSize = 80;
// The logo picture supplies one pixel per cell, 80 to a grid row.
constexpr std::size_t gridCellCount = std::size_t(gridSize) * gridSize;

// Translation of the grid along its circle in its own plane, lifted by the music level.
struct GridOrbit {
    float x, y, z;
};
GridOrbit GridOrbitAt(float t, float level);

// The bobbing factor all cells share in a frame: 0.5 * cos(2t), kept as a double.
double GridBobFactor(float t);
// A cell's vertical offset: its fixed amplitude sin(16 * column * row) times the shared factor.
float CellBob(int row, int column, double bobFactor);

// The part of a cell's ring phase shared by its whole row: (0.2 * row)^2 as a 32-bit float.
float GridRowPhase(int row);
// The wave of a cell as a 32-bit float: rings around cell (0, 0), swung by a cosine in time.
float CellWave(float rowPhase, int row, int column, float t);

// The red byte of the logo pixel that maps to a cell; cells past the picture's pixels read 0.
unsigned char LogoRed(const unsigned char* rgbaPixels, std::size_t pixelCount, int row, int column);

// The y scale of a cell's box: logo cells (red != 0) stand on 0.3, background tiles on 0.01.
float CellHeight(unsigned char red, float wave, float level);

// Grey level of a logo cell in the steady phase, from its red byte.
float LogoBrightness(unsigned char red);
// The start-up factor that flashes and fades in the grid in the first 10 s; finite at t = 1.
float StartupFactor(float t);

// The colour of a cell as handed to GL: grey for red, green and blue, and alpha.
struct CellColour {
    float grey, alpha;
};
CellColour CellColourAt(float t, unsigned char red, int column, float wave);
