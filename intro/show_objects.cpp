// Defines the show's long-lived objects. Static objects of one file are constructed in the order
// written and destroyed in reverse, which is the order the show relies on.
#include "intro/show_objects.h"

CaptionSlot captionSlots[captionSlotCount];
ESDevILTexture greyTextureA;
ESDevILTexture greyTextureB;
ESDevILTexture logoTexture;
ESDevILTexture loadingTexture;
Box columnBox;
MusicStream musicStream;
MusicReadings musicReadings(musicStream);
IntroScene introScene(musicReadings);
Sequencer sequencer(musicStream, introScene, musicReadings);
