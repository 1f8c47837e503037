// Captions drawn afresh by the picture generator at a larger size, for captures whose picture is
// taller than the show's 600 lines, where the shipped 512 x 512 pictures would be magnified.
#pragma once

#include <memory>
#include <string>

#include "intro/intro_pictures.h"
#include "tools/pictures/font_face.h"

// How many times the shipped side the captions of a picture this many lines high are made: 1 up
// to the show's 600 lines, else the next power of two at or above the height over 600, so that
// a texel never covers more of the frame than it does at 600 lines; at most what the driver
// takes as a texture side.
int SharpCaptionScale(int pictureHeight, int largestTextureSide);

class SharpCaptions {
public:
    // captionSlots are the show's own; the sharp pictures stand in for their textures while on
    // screen.
    SharpCaptions(int scale, CaptionSlot (&captionSlots)[captionSlotCount]);
    ~SharpCaptions();
    SharpCaptions(const SharpCaptions&) = delete;
    SharpCaptions& operator=(const SharpCaptions&) = delete;

    // Opens the font the generator draws with. False with a message when it cannot.
    bool Open(std::string& error);
    // Before the frame at show time t is drawn (GL context current): the caption it shows is
    // drawn from sharp pictures, made now if they are not yet. Only that one caption's pictures
    // are held: four of 2048 x 2048 for every caption would not leave a 4K capture room.
    void ShowFor(float t);
    // Gives the slot back its shipped textures and frees the sharp ones.
    void Release();

private:
    struct Textures {
        unsigned picture = 0;
        unsigned mask = 0;
    };

    const int scale;
    CaptionSlot (&captionSlots)[captionSlotCount];
    std::unique_ptr<FontFace> font;
    int shownSlot = -1;
    Textures shipped;
};
