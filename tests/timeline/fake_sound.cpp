// The sound layer's calls as the recording stand-in answers them.
#include "tests/timeline/fake_sound.h"

#include <cstdarg>
#include <cstdio>

// The stream type gets an empty body here because the tests compare or print a stream by address
// alone. The functions in this file share one global, fakeSound: each writes its call and
// arguments there as text, and those with a settable answer read it from there, so a test sets the
// answers first, runs the music code and then compares the list.
struct FSOUND_STREAM {};

FakeSound fakeSound;

// Compared as text with what Record writes, so each entry follows its format: %g prints the
// separation 1.0 as 1, and %#x prints the flags with 0x in front. The 3 in GetDriverName(3) is the
// fixed answer of FSOUND_GetDriver below.
const std::vector<std::string> openCallsBeforePolling = {
    "SetMaxHardwareChannels(4)",
    "SetMinHardwareChannels(2)",
    "SetMixer(6)",
    "SetOutput(2)",
    "SetBufferSize(80)",
    "Init(44100, 2, 0x2)",
    "GetDriver()",
    "GetDriverName(3)",
    "Stream_Open(./data/zelk-zizidi.ogg, 0x1020001, 0, 0)",
    "SetPanSeperation(1)",
    "SetSFXMasterVolume(255)",
};

namespace {

FSOUND_STREAM theStream;
// Differs from the 0 a music stream holds before it plays, so a test can tell whether the channel
// came from Stream_PlayEx.
constexpr int theChannel = 7;

// The attribute makes the compiler check the arguments against the format. Text past 159
// characters is cut off by vsnprintf, not written beyond the buffer.
__attribute__((format(printf, 1, 2))) void Record(const char* format, ...)
{
    char text[160];
    va_list values;
    va_start(values, format);
    std::vsnprintf(text, sizeof text, format, values);
    va_end(values);
    fakeSound.calls.push_back(text);
}

// Names the stream in words because its address may change from run to run and could not stand in
// an expected list.
const char* Describe(FSOUND_STREAM* stream)
{
    return stream == &theStream ? "stream" : "other stream";
}

}  // namespace

bool FSOUND_SetMaxHardwareChannels(int count)
{
    Record("SetMaxHardwareChannels(%d)", count);
    return true;
}

bool FSOUND_SetMinHardwareChannels(int count)
{
    Record("SetMinHardwareChannels(%d)", count);
    return true;
}

bool FSOUND_SetMixer(int mixer)
{
    Record("SetMixer(%d)", mixer);
    return true;
}

bool FSOUND_SetOutput(int outputType)
{
    Record("SetOutput(%d)", outputType);
    return true;
}

bool FSOUND_SetBufferSize(int milliseconds)
{
    Record("SetBufferSize(%d)", milliseconds);
    return true;
}

bool FSOUND_SetPanSeperation(float separation)
{
    Record("SetPanSeperation(%g)", separation);
    return true;
}

bool FSOUND_SetSFXMasterVolume(int volume)
{
    Record("SetSFXMasterVolume(%d)", volume);
    return true;
}

bool FSOUND_SetPan(int channel, int pan)
{
    Record("SetPan(%d, %d)", channel, pan);
    return true;
}

bool FSOUND_Init(int mixRate, int maxSoftwareChannels, unsigned flags)
{
    Record("Init(%d, %d, %#x)", mixRate, maxSoftwareChannels, flags);
    return fakeSound.initSucceeds;
}

const char* FSOUND_GetInitError()
{
    Record("GetInitError()");
    // Points into fakeSound's own string, so it holds only until a test changes or resets that.
    return fakeSound.initError.c_str();
}

int FSOUND_GetDriver()
{
    Record("GetDriver()");
    return 3;
}

const char* FSOUND_GetDriverName(int driver)
{
    Record("GetDriverName(%d)", driver);
    return "fake";
}

FSOUND_STREAM* FSOUND_Stream_Open(const char* path, unsigned mode, int offset, int length)
{
    Record("Stream_Open(%s, %#x, %d, %d)", path, mode, offset, length);
    return &theStream;
}

int FSOUND_Stream_GetOpenState(FSOUND_STREAM* stream)
{
    Record("Stream_GetOpenState(%s)", Describe(stream));
    // The deque must not be empty, as front() on an empty one is undefined. With {opening, ready},
    // the first poll removes and returns opening, and ready then stays for each later poll.
    int state = fakeSound.openStates.front();
    if (fakeSound.openStates.size() > 1)
        fakeSound.openStates.pop_front();
    return state;
}

const char* FSOUND_Stream_GetOpenError(FSOUND_STREAM* stream, int* systemError)
{
    Record("Stream_GetOpenError(%s)", Describe(stream));
    *systemError = fakeSound.openSystemError;
    return fakeSound.openError.c_str();
}

bool FSOUND_Stream_AddSyncPoint(FSOUND_STREAM* stream, unsigned pcmOffset, const char* name)
{
    Record("Stream_AddSyncPoint(%s, %u, \"%s\")", Describe(stream), pcmOffset, name);
    return true;
}

bool FSOUND_Stream_SetSyncCallback(FSOUND_STREAM* stream, FSOUND_STREAMCALLBACK callback,
                                   void* userData)
{
    // The function pointer appears as the plain word callback; which function it was can be
    // checked through fakeSound.callback.
    Record("Stream_SetSyncCallback(%s, callback, %p)", Describe(stream), userData);
    fakeSound.callback = callback;
    return true;
}

int FSOUND_Stream_PlayEx(int channel, FSOUND_STREAM* stream, void* dspUnit, bool startPaused)
{
    Record("Stream_PlayEx(%d, %s, %p, %d)", channel, Describe(stream), dspUnit, startPaused);
    return theChannel;
}

unsigned FSOUND_Stream_GetPCMPosition(FSOUND_STREAM* stream)
{
    Record("Stream_GetPCMPosition(%s)", Describe(stream));
    return 0;
}

void FSOUND_Close()
{
    Record("Close()");
}

void FSOUND_Stream_Close(FSOUND_STREAM* stream)
{
    Record("Stream_Close(%s)", Describe(stream));
}

bool FSOUND_IsPlaying(int channel)
{
    Record("IsPlaying(%d)", channel);
    return true;
}

bool FSOUND_GetCurrentLevels(int channel, float* left, float* right)
{
    // The level values stay out of the recorded text; both pointers are written without a check
    // and must be valid.
    Record("GetCurrentLevels(%d)", channel);
    *left = fakeSound.left;
    *right = fakeSound.right;
    return true;
}
