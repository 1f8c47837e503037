// The output device in the browser: Web Audio at 44100 Hz stereo, whose script processor asks
// the mixer for one block of 1024 frames at a time on the page's thread, as SDL's callback does
// on the desktop. The page starts the sound at the viewer's click and holds it while hidden.
#include "sound/device.h"

#include <emscripten.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "facts/show_facts.h"
#include "sound/fsound.h"
#include "sound/sound_system.h"

namespace {

constexpr int outputChannels = 2;
constexpr int webAudioDriver = 0;
// The page has one audio output.
constexpr uint32_t pageAudioDevice = 1;

// The block the page's script processor takes next, mixed on the page's thread.
std::vector<int16_t> block(size_t(levelBlockFrames) * outputChannels);

// clang-format off
// "" once the page's audio runs, else why not (malloc'd).
EM_JS(char*, OpenPageAudio, (int framesPerSecond, int blockFrames), {
    const error = Module.zizidi.openAudio(framesPerSecond, blockFrames, (frames) => {
        const samples = Module._ZizidiMixAudioBlock(frames) >> 1;
        return HEAP16.subarray(samples, samples + 2 * frames);
    });
    const size = lengthBytesUTF8(error) + 1;
    const text = _malloc(size);
    stringToUTF8(error, text, size);
    return text;
});

EM_JS(void, ClosePageAudio, (), {
    Module.zizidi.closeAudio();
});
// clang-format on

}  // namespace

// The script processor's call for the next block.
extern "C" EMSCRIPTEN_KEEPALIVE int16_t* ZizidiMixAudioBlock(int frames)
{
    if (size_t(frames) * outputChannels > block.size())
        block.resize(size_t(frames) * outputChannels);
    TheSoundSystem().channels.Mix(block.data(), frames);
    return block.data();
}

bool OpenDevice(SoundSystem& system)
{
    const std::unique_ptr<char, decltype(&std::free)> error(
        OpenPageAudio(musicFramesPerSecond, levelBlockFrames), &std::free);
    system.initError = error.get();
    system.device = system.initError.empty() ? pageAudioDevice : 0;
    return IsDeviceOpen();
}

void FSOUND_Close()
{
    SoundSystem& system = TheSoundSystem();
    if (IsDeviceOpen()) {
        ClosePageAudio();
        system.device = 0;
        system.channels.Clear();
    }
    system.streams.DestroyAll();
}

int FSOUND_GetDriver()
{
    return webAudioDriver;
}

const char* FSOUND_GetDriverName(int driver)
{
    return driver == webAudioDriver && IsDeviceOpen() ? "Web Audio" : nullptr;
}
