// The one sound system behind the FSOUND calls.
#include "sound/sound_system.h"

SoundSystem& TheSoundSystem()
{
    static SoundSystem system;
    return system;
}
