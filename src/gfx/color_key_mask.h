// The colour-key rule on RGBA pixel bytes: a pixel is keyed when its R, G and B equal the key exactly.
#pragma once

// Turns the picture into its mask: keyed pixels white, every other pixel black; alpha stays.
void CutColorKeyMask(unsigned char* pixels, unsigned width, unsigned height, int r, int g, int b);

// Blackens the keyed pixels and leaves every other pixel as it is; alpha stays.
void BlackenColorKey(unsigned char* pixels, unsigned width, unsigned height, int r, int g, int b);
