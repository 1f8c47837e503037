// The notes of the song in A minor: chords with their bass roots, and the lead hook.
#pragma once

#include <array>
#include <vector>

namespace music {

struct Chord {
    int bassNote;                 // MIDI note of the bass root
    std::array<int, 4> padNotes;  // MIDI notes of the pad voicing, low to high
};

const Chord& ChordAm();
const Chord& ChordF();
const Chord& ChordC();
const Chord& ChordG();
const Chord& ChordE();

// The four-bar loop of the drops: Am F C G.
const std::array<Chord, 4>& MainProgression();

struct MelodyNote {
    int step;    // sixteenth within the eight-bar phrase
    int length;  // in sixteenths
    int note;    // MIDI note
};

constexpr int hookSteps = 8 * 16;

// Eight bars over two rounds of the main progression: a call in bars 1-4, its answer in bars 5-8.
const std::vector<MelodyNote>& HookMelody();

}  // namespace music
