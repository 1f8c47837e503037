// The caption overlays, the last layer of the frames before 95 s.
#pragma once

#include "intro/intro_pictures.h"

// Lays the caption for time t over the frame, cut out by its mask: in colour while the level is
// below 0.9, as a black silhouette after a full-screen flash above it.
void DrawCaptions(float t, float level, CaptionSlot (&captionSlots)[captionSlotCount]);
