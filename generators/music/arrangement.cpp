// The arrangement: which parts play in each section, on the sixteenth-note grid at 120 BPM.
#include "generators/music/arrangement.h"

#include <string>

#include "generators/music/drums.h"
#include "generators/music/instruments.h"
#include "generators/music/score.h"
#include "generators/music/song_plan.h"
#include "generators/music/timing.h"

namespace music {

namespace {

constexpr int stepsPerBeat = 4;
constexpr int stepsPerBar = 16;

double StepTime(double start, int step)
{
    return start + step * stepSeconds;
}

const Section& FindSection(const std::string& name)
{
    for (const Section& section : SongSections()) {
        if (name == section.name)
            return section;
    }
    return SongSections().front();
}

double SectionStart(const std::string& name)
{
    return FindSection(name).start;
}

int BarsIn(const std::string& name)
{
    const Section& section = FindSection(name);
    return static_cast<int>((section.end - section.start) / barSeconds);
}

void PlayPadChord(Stems& stems, double time, double length, const Chord& chord, float velocity,
                  double attack, double release)
{
    for (int note : chord.padNotes)
        AddPadNote(stems.pad, time, length, note, velocity, attack, release);
}

void Kick(Stems& stems, double time, float velocity, bool accent)
{
    AddKick(stems.kick, time, velocity);
    stems.kickTimes.push_back(time);
    if (accent)
        stems.accentTimes.push_back(time);
}

// The big hit that opens a passage: deep boom, crash, clap and a bright chord stab.
void Hit(Stems& stems, double time, const Chord& chord)
{
    AddBoom(stems.kick, time, 1.0f);
    AddCrash(stems.impacts, time, 0.55f);
    AddClap(stems.percussion, time, 0.6f);
    for (int note : chord.padNotes)
        AddPadNote(stems.impacts, time, 0.25, note + 12, 0.16f, 0.004, 0.9);
    stems.kickTimes.push_back(time);
    stems.accentTimes.push_back(time);
}

// Hook bars [firstBar, firstBar + bars) starting at time; octave shifts by twelve semitones.
void PlayHook(StereoBuffer& bus, double time, int firstBar, int bars, int octave, float velocity,
              bool plucked)
{
    const int firstStep = firstBar * stepsPerBar;
    const int lastStep = firstStep + bars * stepsPerBar;
    for (const MelodyNote& note : HookMelody()) {
        if (note.step < firstStep || note.step >= lastStep)
            continue;
        const double at = StepTime(time, note.step - firstStep);
        const int pitch = note.note + 12 * octave;
        if (plucked) {
            AddPluckNote(bus, at, pitch, velocity, 0.0f);
        } else {
            AddLeadNote(bus, at, note.length * stepSeconds - 0.03, pitch, velocity);
        }
    }
}

// Bass on the three sixteenths after each kick, jumping an octave on the middle one.
void RollingBass(Stems& stems, double barStart, const Chord& chord, float velocity)
{
    for (int step = 0; step < stepsPerBar; ++step) {
        const int inBeat = step % stepsPerBeat;
        if (inBeat == 0)
            continue;
        const int note = chord.bassNote + (inBeat == 2 ? 12 : 0);
        AddBassNote(stems.bass, StepTime(barStart, step), stepSeconds - 0.02, note, velocity);
    }
}

// Sixteenth hats, quiet on the beat, open on the off-beat eighth.
void GrooveHats(Stems& stems, double barStart, float velocity)
{
    for (int step = 0; step < stepsPerBar; ++step) {
        const int inBeat = step % stepsPerBeat;
        const double at = StepTime(barStart, step);
        if (inBeat == 2) {
            AddHat(stems.percussion, at, 0.5f * velocity, 0.12, 0.2f);
        } else {
            AddHat(stems.percussion, at, (inBeat == 0 ? 0.22f : 0.34f) * velocity, 0.028, -0.3f);
        }
    }
}

void Arpeggio(Stems& stems, double barStart, const Chord& chord, float velocity)
{
    static const int pattern[stepsPerBar] = {0, 1, 2, 3, 2, 1, 2, 3, 0, 2, 1, 3, 2, 3, 1, 2};
    for (int step = 0; step < stepsPerBar; ++step) {
        const float pan = (step % 2 == 0) ? -0.45f : 0.45f;
        const float accent = (step % 4 == 0) ? 1.0f : 0.75f;
        AddPluckNote(stems.arp, StepTime(barStart, step), chord.padNotes[pattern[step]] + 12,
                     velocity * accent, pan);
    }
}

// Near silence, a faint swell into the first hit at 1 s, then two bars of pad and the hook teased
// on plucks, rising into the build's hit.
void Intro(Stems& stems)
{
    const double firstHit = 1.0;
    const double secondBar = firstHit + barSeconds;
    AddRiser(stems.impacts, 0.25, firstHit - 0.25, 0.015f);
    Hit(stems, firstHit, ChordAm());
    PlayPadChord(stems, firstHit, barSeconds, ChordAm(), 0.45f, 1.2, 1.0);
    PlayPadChord(stems, secondBar, barSeconds, ChordF(), 0.6f, 0.6, 0.6);
    AddBassNote(stems.bass, firstHit, barSeconds - 0.1, ChordAm().bassNote, 0.4f);
    AddBassNote(stems.bass, secondBar, barSeconds - 0.1, ChordF().bassNote, 0.55f);
    PlayHook(stems.arp, firstHit, 0, 2, 0, 0.6f, true);
    for (int beat = 0; beat < 4; ++beat) {
        const double offBeat = secondBar + beat * beatSeconds + stepSeconds;
        AddHat(stems.percussion, offBeat, 0.08f + 0.06f * beat, 0.03, 0.3f);
        AddHat(stems.percussion, offBeat + beatSeconds / 2, 0.11f + 0.06f * beat, 0.03, 0.3f);
    }
    AddRiser(stems.impacts, secondBar, barSeconds, 0.25f);
}

// Ten beats of rising tension: kicks, a snare roll that speeds up, hats, a riser and an opening
// filter.
void Build(Stems& stems, double start, const Chord& first, const Chord& second, const Chord& last)
{
    constexpr int beats = 10;
    Hit(stems, start, first);
    PlayPadChord(stems, start, barSeconds, first, 0.3f, 0.05, 0.3);
    PlayPadChord(stems, start + barSeconds, barSeconds, second, 0.3f, 0.05, 0.3);
    PlayPadChord(stems, start + 2 * barSeconds, 2 * beatSeconds, last, 0.32f, 0.05, 0.3);
    for (int beat = 1; beat < 8; ++beat)
        Kick(stems, start + beat * beatSeconds, 0.6f + 0.04f * beat, false);
    const int rollSteps = beats * stepsPerBeat;
    for (int step = 0; step < rollSteps; ++step) {
        const int beat = step / stepsPerBeat;
        const int division =
            beat < 4 ? 4 : (beat < 7 ? 2 : 1);  // quarters, then eighths, then sixteenths
        if (step % division != 0)
            continue;
        const float progress = static_cast<float>(step) / rollSteps;
        AddSnare(stems.percussion, StepTime(start, step), 0.18f + 0.5f * progress);
        if (beat >= 4)
            AddHat(stems.percussion, StepTime(start, step), 0.15f + 0.2f * progress, 0.03, 0.3f);
    }
    for (int beat = 0; beat < beats; ++beat) {
        const Chord& chord = beat < 4 ? first : (beat < 8 ? second : last);
        AddBassNote(stems.bass, start + beat * beatSeconds + beatSeconds / 2, 0.1, chord.bassNote,
                    0.5f + 0.03f * beat);
    }
    AddRiser(stems.impacts, start, beats * beatSeconds, 0.45f);
}

// A drop's phrase accents: every four bars in its first half, every two in its second, where the
// hook's last round drives on to the end.
bool IsAccentBar(int bar, int bars)
{
    return bar < bars / 2 ? bar % 4 == 0 : bar % 2 == 0;
}

// The hit on a drop's phrase accent, over its kick: crash, clap and a short bright chord stab.
void PhraseHit(Stems& stems, double time, const Chord& chord, float crash)
{
    AddCrash(stems.impacts, time, crash);
    AddClap(stems.percussion, time, 0.5f);
    for (int note : chord.padNotes)
        AddPadNote(stems.impacts, time, 0.15, note + 12, 0.12f, 0.004, 0.5);
}

// The full groove: four-on-the-floor with beats 1 and 3 leaning, claps, rolling bass, pumping pads
// and the hook; the second drop adds the arpeggio and doubles the hook an octave up.
void Drop(Stems& stems, double start, int bars, bool secondDrop)
{
    for (int bar = 0; bar < bars; ++bar) {
        const double barStart = start + bar * barSeconds;
        const Chord& chord = MainProgression()[bar % 4];
        PlayPadChord(stems, barStart, barSeconds, chord, 0.26f, 0.01, 0.2);
        RollingBass(stems, barStart, chord, 0.85f);
        GrooveHats(stems, barStart, 1.0f);
        if (secondDrop)
            Arpeggio(stems, barStart, chord, 0.3f);
        const bool accentBar = IsAccentBar(bar, bars);
        for (int beat = 0; beat < 4; ++beat) {
            const double at = barStart + beat * beatSeconds;
            Kick(stems, at, beat % 2 == 0 ? 1.0f : 0.85f, accentBar && beat == 0);
            if (beat % 2 == 1)
                AddClap(stems.percussion, at, 0.55f);
        }
        if (accentBar)
            PhraseHit(stems, barStart, chord, bar == 0 ? 0.55f : 0.45f);
        if (bar == bars - 1) {
            for (int step = 8; step < stepsPerBar; ++step) {
                AddSnare(stems.percussion, StepTime(barStart, step), 0.25f + 0.05f * (step - 8));
            }
        }
    }
    for (int round = 0; round < bars / 8; ++round) {
        const double roundStart = start + round * 8 * barSeconds;
        PlayHook(stems.lead, roundStart, 0, 8, 0, 0.5f, false);
        if (secondDrop)
            PlayHook(stems.lead, roundStart, 0, 8, 1, 0.22f, false);
    }
}

// Pads and arpeggios without drums, then the hook returns softly over a half-time pulse.
void Break(Stems& stems, double start)
{
    AddCrash(stems.impacts, start, 0.35f);
    for (int bar = 0; bar < 8; ++bar) {
        const double barStart = start + bar * barSeconds;
        const Chord& chord = MainProgression()[bar % 4];
        PlayPadChord(stems, barStart, barSeconds, chord, 0.5f, 0.4, 1.0);
        AddBassNote(stems.bass, barStart, barSeconds - 0.1, chord.bassNote, 0.55f);
        Arpeggio(stems, barStart, chord, 0.6f);
        if (bar >= 4) {
            Kick(stems, barStart, 0.55f, false);
            for (int beat = 0; beat < 4; ++beat) {
                AddHat(stems.percussion, barStart + beat * beatSeconds + beatSeconds / 2, 0.22f,
                       0.05, 0.3f);
            }
        }
    }
    PlayHook(stems.lead, start + 4 * barSeconds, 0, 4, 0, 0.55f, false);
}

// From 95 s, as the picture pulls back: one last hit on the home chord, which then rings out while
// the hook's last notes echo away; the master's fade has it silent by about 106 s.
void Outro(Stems& stems, double start)
{
    Hit(stems, start, ChordAm());
    PlayPadChord(stems, start, 3.0, ChordAm(), 0.5f, 0.01, 8.0);
    AddBassNote(stems.bass, start, 3.0, ChordAm().bassNote, 0.5f);
    static const int fallingNotes[] = {76, 72, 69, 64};
    for (int n = 0; n < 4; ++n) {
        const double at = start + (n + 1) * beatSeconds;
        AddPluckNote(stems.arp, at, fallingNotes[n], 0.5f - 0.08f * n, n % 2 == 0 ? -0.3f : 0.3f);
    }
}

}  // namespace

Stems ArrangeSong()
{
    Stems stems(static_cast<size_t>(FrameAt(songSeconds)));
    Intro(stems);
    Build(stems, SectionStart("build"), ChordC(), ChordG(), ChordE());
    Drop(stems, SectionStart("drop"), BarsIn("drop"), false);
    Break(stems, SectionStart("break"));
    Build(stems, SectionStart("build2"), ChordF(), ChordG(), ChordE());
    Drop(stems, SectionStart("drop2"), BarsIn("drop2"), true);
    Outro(stems, SectionStart("outro"));
    return stems;
}

}  // namespace music
