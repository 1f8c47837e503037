// When playback counts as having passed a sync point: one rule for the sound layer's callback and
// for the sequencer that polls the play position.
#pragma once

// playPosition frames have been handed on for playing, so a point at that frame or before it has
// been reached.
constexpr bool SyncPointPassed(unsigned pcmOffset, unsigned playPosition)
{
    return pcmOffset <= playPosition;
}
