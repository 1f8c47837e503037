// The grey tile texture laid on every face of the grid's columns.
#pragma once

#include "generators/pictures/rgb_canvas.h"

const int greyTileSize = 128;

RgbCanvas MakeGreyTile();
