// An OpenGL ES 3.0 context of Mesa's surfaceless EGL platform, which needs no display at all.
#pragma once

// Makes a new context current on a width x height RGBA pbuffer with 24 depth bits, as the show's
// window is, and destroys the one made before, if any: its objects go with it, as a browser's
// lost WebGL context's do. False when EGL cannot.
bool MakeEsContextCurrent(int width, int height);
