// Reads a 44.1 kHz mono or stereo Ogg Vorbis file as stereo 16-bit frames, mono doubled.
#pragma once

#include <cstdint>

#include <vorbis/vorbisfile.h>

class VorbisReader {
public:
    static constexpr int acceptedRate = 44100;
    // Most frames one Read returns.
    static constexpr int maxReadFrames = 2048;

    VorbisReader() = default;
    VorbisReader(const VorbisReader&) = delete;
    VorbisReader& operator=(const VorbisReader&) = delete;
    ~VorbisReader();

    // False when the file is missing, is not Ogg Vorbis, cannot be measured, is not 44.1 kHz or
    // has more than two channels (in any of its chained sections).
    bool Open(const char* path);
    unsigned LengthFrames() const;
    // Decodes the next frames into room for maxReadFrames stereo frames: how many, 0 at the end,
    // -1 on a decoding error.
    int Read(int16_t* interleavedStereo);

private:
    bool HasAcceptedFormat();

    OggVorbis_File file{};
    bool open = false;
    int channels = 0;
    unsigned lengthFrames = 0;
    unsigned framesRead = 0;
    int16_t decoded[maxReadFrames * 2];
};
