// Captions drawn afresh by the picture generator at a larger size, for captures whose picture is
// taller than the show's 600 lines, where the shipped 512 x 512 pictures would be magnified.
#pragma once

#include <memory>
#include <string>

#include "intro/intro_pictures.h"
#include "programs/capture/caption_scale.h"
#include "generators/pictures/font_face.h"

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

    // Draws the caption and uploads its picture and mask; false when its text does not fit.
    bool MakeTextures(int slot, Textures& textures);

    const int scale;
    CaptionSlot (&captionSlots)[captionSlotCount];
    std::unique_ptr<FontFace> font;
    int shownSlot = -1;
    Textures shipped;
};
