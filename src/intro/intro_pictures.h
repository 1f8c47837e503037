// The pictures and the box the intro scene loads once and draws from every frame.
#pragma once

#include "gfx/box.h"
#include "gfx/texture.h"

#include "facts/data_files.h"

constexpr int captionSlotCount = dataFiles::captionCount;
// The column box is this wide and deep, and this tall.
constexpr float columnBoxSide = 0.8f;
constexpr float columnBoxHeight = 30.0f;

// Members are built in the order written, the caption slots first and the box last, and freed
// in reverse.
struct IntroPictures {
    CaptionSlot captionSlots[captionSlotCount];
    ESDevILTexture greyTextureA;
    ESDevILTexture greyTextureB;
    ESDevILTexture logoTexture;
    ESDevILTexture loadingTexture;
    Box columnBox;
};
