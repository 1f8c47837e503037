// How large the capture's sharp captions are made for a picture of a given height.
#pragma once

// How many times the shipped side the captions of a picture this many lines high are made: 1 up
// to the show's 600 lines, else the next power of two at or above the height over 600, so that
// a texel never covers more of the frame than it does at 600 lines; at most what the driver
// takes as a texture side.
int SharpCaptionScale(int pictureHeight, int largestTextureSide);
