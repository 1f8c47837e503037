// Reads a 44.1 kHz mono or stereo Ogg Vorbis file as stereo 16-bit frames, mono doubled.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

// Why a file could not be opened for playing.
struct OpenFailure {
    // Empty for a file that is not there; otherwise a few words, such as "not Ogg Vorbis".
    std::string reason;
    // errno of the system call that failed, 0 when none did.
    int systemError = 0;
};

class VorbisReader {
public:
    // Most frames one Read returns.
    static constexpr int maxReadFrames = 2048;

    VorbisReader();
    VorbisReader(const VorbisReader&) = delete;
    VorbisReader& operator=(const VorbisReader&) = delete;
    ~VorbisReader();

    // False when the file is missing, is not a regular file, cannot be read, is not Ogg Vorbis,
    // cannot be measured, is not 44.1 kHz or has other than one or two channels (in any of its
    // chained sections); Failure() then says which. Once *cancel turns true, every read and seek
    // of the file fails, so that an open or a read under way gives up at its next one.
    bool Open(const char* path, const std::atomic<bool>* cancel = nullptr);
    const OpenFailure& Failure() const;
    unsigned LengthFrames() const;
    // Decodes the next frames into room for maxReadFrames stereo frames: how many, 0 at the end,
    // -1 on a decoding error.
    int Read(int16_t* interleavedStereo);

private:
    // libvorbisfile's state and the file it reads through, known only to the reader's own file.
    struct Decoder;

    bool Fail(std::string reason, int systemError = 0);
    bool HasAcceptedFormat();

    std::unique_ptr<Decoder> decoder;
    bool open = false;
    int channels = 0;
    unsigned lengthFrames = 0;
    unsigned framesRead = 0;
    OpenFailure failure;
    int16_t decoded[maxReadFrames * 2];
};
