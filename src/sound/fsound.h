// The show's own sound layer: a small streaming player on SDL2 audio and libvorbisfile,
// called through the same operations and values that the music stream was written against.
// Every call comes from one thread; only the sync callback runs on the audio thread.
#pragma once

struct FSOUND_STREAM;

// Called from the audio thread when playback passes a sync point. The result is kept
// for the caller's own use; playback goes on either way.
typedef signed char (*FSOUND_STREAMCALLBACK)(FSOUND_STREAM* stream, const char* name, int pcmOffset,
                                             void* userData);

enum : int {
    FSOUND_OUTPUT_DSOUND = 2,  // the platform's default output
    FSOUND_MIXER_QUALITY_MMXP5 = 6,
    FSOUND_FREE = -1,  // any free channel
    FSOUND_ALL = -3,   // every channel
    FSOUND_STEREOPAN = -1,
};

enum : unsigned {
    FSOUND_INIT_GLOBALFOCUS = 0x0002,
    FSOUND_LOOP_OFF = 0x00000001,
    FSOUND_MPEGACCURATE = 0x00020000,
    FSOUND_NONBLOCKING = 0x01000000,
};

enum : int {
    FSOUND_OPENSTATE_READY = 0,
    FSOUND_OPENSTATE_OPENING = -2,
    FSOUND_OPENSTATE_FAILED = -3,
};

// Settings kept for the device; they do not change the output format.
bool FSOUND_SetMaxHardwareChannels(int count);
bool FSOUND_SetMinHardwareChannels(int count);
bool FSOUND_SetMixer(int mixer);
bool FSOUND_SetOutput(int outputType);
bool FSOUND_SetBufferSize(int milliseconds);
bool FSOUND_SetPanSeperation(float separation);
bool FSOUND_SetSFXMasterVolume(int volume);
bool FSOUND_SetPan(int channel, int pan);

// Opens the default output device at 44100 Hz, stereo, 16 bit; false when no device opens.
// SDL's own signal handlers are kept out: the program decides what a signal does.
bool FSOUND_Init(int mixRate, int maxSoftwareChannels, unsigned flags);
// Why the last FSOUND_Init failed: SDL's own error text and the driver tried; "" after a success.
const char* FSOUND_GetInitError();
// Stops playback, closes the device and forgets every stream.
void FSOUND_Close();
int FSOUND_GetDriver();
// SDL's current audio driver for the one driver there is; null for other numbers and before Init.
const char* FSOUND_GetDriverName(int driver);

// Returns at once; a worker thread opens and starts decoding the file.
FSOUND_STREAM* FSOUND_Stream_Open(const char* path, unsigned mode, int offset, int length);
// FSOUND_OPENSTATE_OPENING while the worker opens the file, FSOUND_OPENSTATE_FAILED when the
// file is missing, is not a regular file or is not 44.1 kHz mono or stereo Ogg Vorbis,
// FSOUND_OPENSTATE_READY after.
int FSOUND_Stream_GetOpenState(FSOUND_STREAM* stream);
// Why a stream failed to open, once its state reads failed: "" for a file that is not there,
// else a few words ("not a regular file", "permission denied", "not Ogg Vorbis", "sample rate
// 48000 Hz (needs 44100)", "3 channels (needs 1 or 2)"). systemError receives the errno of the
// system call that failed, 0 when none did. Null, with 0, for a stream that has not failed.
const char* FSOUND_Stream_GetOpenError(FSOUND_STREAM* stream, int* systemError);
// Sync points and the callback are set before playback (false after). A point fires once, with
// the device buffer that holds its frame; one at or past the end never fires. name must stay
// valid while the stream lives.
bool FSOUND_Stream_AddSyncPoint(FSOUND_STREAM* stream, unsigned pcmOffset, const char* name);
bool FSOUND_Stream_SetSyncCallback(FSOUND_STREAM* stream, FSOUND_STREAMCALLBACK callback,
                                   void* userData);
// Starts playback and returns the stream's channel handle (never 0), or -1 on failure: the
// device is not open, the stream is not ready or has played already, channel is not FSOUND_FREE,
// or startPaused is true.
int FSOUND_Stream_PlayEx(int channel, FSOUND_STREAM* stream, void* dspUnit, bool startPaused);
// Sample frames handed to the device since playback started. The sync callback may call it too.
unsigned FSOUND_Stream_GetPCMPosition(FSOUND_STREAM* stream);
// Total sample frames of a ready stream, 0 before: with the position, how a caller tells that the
// stream has played to its end.
unsigned FSOUND_Stream_GetPCMLength(FSOUND_STREAM* stream);
// Stops the stream if it plays and releases it.
void FSOUND_Stream_Close(FSOUND_STREAM* stream);

// True while the stream given this channel handle still has frames to play: false before
// playback, once its last frame has gone to the device (at its end, or where decoding stopped
// early), and for a channel no open stream was given.
bool FSOUND_IsPlaying(int channel);

// Peak absolute sample of each output channel (full scale 1.0) over the block most recently
// handed to the device; 0 and 0 for channel 0, before playback and after the end. False for a
// channel no open stream was given.
bool FSOUND_GetCurrentLevels(int channel, float* left, float* right);
