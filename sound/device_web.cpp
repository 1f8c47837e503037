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
#include "sound/channel_table.h"
#include "sound/fsound.h"
#include "sound/stream_registry.h"

namespace {

constexpr int outputChannels = 2;
constexpr int webAudioDriver = 0;

struct PageAudio {
    bool open = false;
    std::vector<int16_t> block = std::vector<int16_t>(size_t(levelBlockFrames) * outputChannels);
    std::string initError;
};

PageAudio audio;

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
    if (size_t(frames) * outputChannels > audio.block.size())
        audio.block.resize(size_t(frames) * outputChannels);
    MixChannels(audio.block.data(), frames);
    return audio.block.data();
}

bool IsDeviceOpen()
{
    return audio.open;
}

// The page's audio has the one format; the caller's settings change nothing in it.
bool FSOUND_SetMaxHardwareChannels(int) { return true; }
bool FSOUND_SetMinHardwareChannels(int) { return true; }
bool FSOUND_SetMixer(int) { return true; }
bool FSOUND_SetOutput(int) { return true; }
bool FSOUND_SetBufferSize(int) { return true; }
bool FSOUND_SetPanSeperation(float) { return true; }
bool FSOUND_SetSFXMasterVolume(int) { return true; }
bool FSOUND_SetPan(int, int) { return true; }

bool FSOUND_Init(int, int, unsigned)
{
    audio.initError.clear();
    if (audio.open)
        return true;
    const std::unique_ptr<char, decltype(&std::free)> error(
        OpenPageAudio(musicFramesPerSecond, levelBlockFrames), &std::free);
    audio.initError = error.get();
    audio.open = audio.initError.empty();
    return audio.open;
}

void FSOUND_Close()
{
    if (audio.open) {
        ClosePageAudio();
        audio.open = false;
        ClearChannels();
    }
    DestroyAllStreams();
}

const char* FSOUND_GetInitError()
{
    return audio.initError.c_str();
}

int FSOUND_GetDriver()
{
    return webAudioDriver;
}

const char* FSOUND_GetDriverName(int driver)
{
    return driver == webAudioDriver && audio.open ? "Web Audio" : nullptr;
}
