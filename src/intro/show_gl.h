// The GL state the show draws under for its whole run, set once right after its window opens.
#pragma once

// Switches lighting off, starts GLEW (a failure ends the process through FatalError), then sets
// the white clear colour, smooth shading, the perspective hint and the depth range and clears
// colour and depth once. Needs the window's GL context current.
void SetUpShowGl();
