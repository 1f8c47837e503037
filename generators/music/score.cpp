// Chord voicings chosen for smooth voice leading, and the hook in a 3-3-4-2-4 sixteenth rhythm per
// bar.
#include "generators/music/score.h"

namespace music {

const Chord& ChordAm()
{
    static const Chord chord{45, {57, 60, 64, 69}};
    return chord;
}

const Chord& ChordF()
{
    static const Chord chord{41, {57, 60, 65, 69}};
    return chord;
}

const Chord& ChordC()
{
    static const Chord chord{48, {55, 60, 64, 67}};
    return chord;
}

const Chord& ChordG()
{
    static const Chord chord{43, {55, 59, 62, 67}};
    return chord;
}

const Chord& ChordE()
{
    static const Chord chord{40, {56, 59, 64, 68}};
    return chord;
}

const std::array<Chord, 4>& MainProgression()
{
    static const std::array<Chord, 4> progression = {ChordAm(), ChordF(), ChordC(), ChordG()};
    return progression;
}

const std::vector<MelodyNote>& HookMelody()
{
    // Each bar shares one rhythm; only the pitches move with the chords.
    static const int rhythmSteps[5] = {0, 3, 6, 10, 12};
    static const int rhythmLengths[5] = {3, 3, 4, 2, 4};
    static const int barNotes[8][5] = {
        {69, 72, 76, 74, 72},  // Am
        {69, 72, 77, 76, 72},  // F
        {67, 72, 76, 74, 72},  // C
        {71, 74, 79, 77, 74},  // G
        {69, 72, 76, 81, 79},  // Am
        {77, 76, 72, 69, 72},  // F
        {76, 74, 72, 67, 72},  // C
        {74, 71, 67, 71, 74},  // G
    };
    static const std::vector<MelodyNote> melody = [] {
        std::vector<MelodyNote> notes;
        for (int bar = 0; bar < 8; ++bar) {
            for (int n = 0; n < 5; ++n)
                notes.push_back({bar * 16 + rhythmSteps[n], rhythmLengths[n], barNotes[bar][n]});
        }
        return notes;
    }();
    return melody;
}

}  // namespace music
