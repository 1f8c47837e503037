// Drum and impact voices: each adds one hit at a time in seconds, scaled by a velocity of about
// 0..1.
#pragma once

#include "generators/music/stereo_buffer.h"

namespace music {

void AddKick(StereoBuffer& out, double time, float velocity);
// A long, deep kick for the big hits that open sections.
void AddBoom(StereoBuffer& out, double time, float velocity);
void AddClap(StereoBuffer& out, double time, float velocity);
void AddSnare(StereoBuffer& out, double time, float velocity);
// pan: -1 left .. 1 right; decaySeconds about 0.03 for a closed hat, 0.15 for an open one.
void AddHat(StereoBuffer& out, double time, float velocity, double decaySeconds, float pan);
void AddCrash(StereoBuffer& out, double time, float velocity);
// Band-passed noise whose pitch and loudness rise until start + length.
void AddRiser(StereoBuffer& out, double start, double length, float velocity);

}  // namespace music
