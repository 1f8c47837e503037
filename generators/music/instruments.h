// Pitched synth voices: each adds one note, given its start and held length in seconds and a MIDI
// note number.
#pragma once

#include <cstdint>

#include "generators/music/stereo_buffer.h"

namespace music {

// Saw bass with a sine an octave below and a plucked low-pass.
void AddBassNote(StereoBuffer& out, double time, double length, int note, float velocity);
// Seven detuned saws spread across the stereo field; the pad bus is filtered as a whole later.
void AddPadNote(StereoBuffer& out, double time, double length, int note, float velocity,
                double attack, double release);
// Two detuned saws with a filter envelope and delayed vibrato.
void AddLeadNote(StereoBuffer& out, double time, double length, int note, float velocity);
// A short plucked saw for arpeggios.
void AddPluckNote(StereoBuffer& out, double time, int note, float velocity, float pan);

}  // namespace music
