// The show's long-lived objects, all defined in one place so that they are built in a fixed order.
#pragma once

#include "gfx/box.h"
#include "gfx/texture.h"
#include "intro/intro_scene.h"
#include "timeline/music_readings.h"
#include "timeline/music_stream.h"
#include "timeline/sequencer.h"

constexpr int captionSlotCount = 16;

extern CaptionSlot captionSlots[captionSlotCount];
extern ESDevILTexture greyTextureA;
extern ESDevILTexture greyTextureB;
extern ESDevILTexture logoTexture;
extern ESDevILTexture loadingTexture;
extern Box columnBox;
extern MusicStream musicStream;
extern MusicReadings musicReadings;
extern IntroScene introScene;
extern Sequencer sequencer;
