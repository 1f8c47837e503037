// The loading screen: every picture of the show is loaded while a progress bar steps forward.
#pragma once

#include "intro/intro_pictures.h"

// Shows the loading picture, loads the grey, logo and caption pictures with a mask per caption,
// showing one bar step before each caption, and sizes the column box. A stop request ends it
// before the next picture is read. Of the pictures' pixel bytes only the logo's are kept
// afterwards. Needs the GL context.
void RunLoadingSequence(IntroPictures& pictures);
// Loads the same pictures again as new textures, showing nothing: after the GL context was lost
// with every texture in it. The column box keeps its display list, which the GL layer makes
// again itself.
void ReloadPictures(IntroPictures& pictures);

// Draws the black progress bar filled to fraction (0 to 1) over the loading picture and shows it.
void DrawProgressBar(float fraction);
