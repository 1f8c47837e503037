// Small Ogg Vorbis fixtures made in the tests: encoding PCM, temporary files, reference decoding.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Encodes interleaved 16-bit PCM with libvorbisenc at high quality.
std::vector<unsigned char> EncodeOgg(const std::vector<int16_t>& interleaved, int channels,
                                     int rate = 44100);

// Decodes a file with libvorbisfile into interleaved stereo frames, mono doubled.
std::vector<int16_t> DecodeToStereo(const std::string& path);

// A file in the temporary directory holding the given bytes, removed again on destruction.
class TempFile {
public:
    explicit TempFile(const std::vector<unsigned char>& bytes);
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;
    ~TempFile();
    const std::string& path() const { return filePath; }

private:
    std::string filePath;
};
