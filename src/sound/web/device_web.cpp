// The output device in the browser: the page's Web Audio context at 44100 Hz stereo. Each stream's
// whole track is decoded while the page loads and played by the audio graph (web/page.js), off the
// page's thread, so a long frame loses no music. Playback here only follows what the listener
// hears: once per show frame the channels are mixed as far as the sound has come out of the
// speakers, which moves each stream's position, level and sync points on with the heard sound.
#include "sound/web/device_web.h"

#include <emscripten.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "facts/show_facts.h"
#include "sound/device.h"
#include "sound/fsound.h"
#include "sound/sound_system.h"

namespace {

constexpr int outputChannels = 2;
constexpr int webAudioDriver = 0;
// The page has one audio output.
constexpr uint32_t pageAudioDevice = 1;

// Where the mix that follows the heard sound goes: the page plays the tracks themselves.
std::vector<int16_t> followed;

// clang-format off
// "" once the page's audio is open, else why not (malloc'd).
EM_JS(char*, OpenPageAudio, (int framesPerSecond), {
    const error = Module.zizidi.openAudio(framesPerSecond);
    const size = lengthBytesUTF8(error) + 1;
    const text = _malloc(size);
    stringToUTF8(error, text, size);
    return text;
});

EM_JS(void, ClosePageAudio, (), {
    Module.zizidi.closeAudio();
});

// Frames the output has let the listener hear since the last call.
EM_JS(int, NewlyHeardFrames, (), {
    return Module.zizidi.newlyHeardFrames();
});
// clang-format on

}  // namespace

void FollowHeardSound()
{
    if (!IsDeviceOpen())
        return;
    // A block more than the output moved on, so that rounding never leaves a stream behind: a
    // stream gives nothing beyond the frames heard.
    const int frames = NewlyHeardFrames() + levelBlockFrames;
    followed.resize(size_t(frames) * outputChannels);
    TheSoundSystem().channels.Mix(followed.data(), frames);
}

bool OpenDevice(SoundSystem& system)
{
    const std::unique_ptr<char, decltype(&std::free)> error(OpenPageAudio(musicFramesPerSecond),
                                                            &std::free);
    system.initError = error.get();
    system.device = system.initError.empty() ? pageAudioDevice : 0;
    return IsDeviceOpen();
}

void FSOUND_Close()
{
    SoundSystem& system = TheSoundSystem();
    if (IsDeviceOpen()) {
        system.device = 0;
        system.channels.Clear();
    }
    system.streams.DestroyAll();
    ClosePageAudio();
}

int FSOUND_GetDriver()
{
    return webAudioDriver;
}

const char* FSOUND_GetDriverName(int driver)
{
    return driver == webAudioDriver && IsDeviceOpen() ? "Web Audio" : nullptr;
}
