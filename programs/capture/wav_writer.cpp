// A canonical 44-byte-header PCM WAV writer.
#include "programs/capture/wav_writer.h"

#include <cstdio>
#include <vector>

#include "programs/capture/file_commit.h"
#include "timeline/show_clock.h"
#include "facts/little_endian.h"

namespace {

// Builds a stereo 16-bit WAV in memory, header first and samples after it, then hands it to
// WriteWholeFile in one piece. The header states the data size before any sample is added, so the
// loop in WriteWav must append exactly frameCount times 4 bytes.
constexpr int channels = 2;
constexpr int bytesPerSample = 2;

std::vector<unsigned char> WavHeader(uint32_t dataBytes)
{
    std::vector<unsigned char> header;
    auto text = [&header](const char* tag) { header.insert(header.end(), tag, tag + 4); };
    text("RIFF");
    // The RIFF size leaves out its own first 8 bytes, so 44 - 8 = 36 header bytes count: 10 frames
    // make 40 data bytes and a size of 76.
    PutLittleEndian(header, 36 + dataBytes, 4);
    text("WAVE");
    text("fmt ");
    PutLittleEndian(header, 16, 4);
    PutLittleEndian(header, 1, 2);  // integer PCM
    PutLittleEndian(header, channels, 2);
    PutLittleEndian(header, musicFramesPerSecond, 4);
    PutLittleEndian(header, musicFramesPerSecond * channels * bytesPerSample, 4);
    PutLittleEndian(header, channels * bytesPerSample, 2);
    PutLittleEndian(header, 8 * bytesPerSample, 2);
    text("data");
    PutLittleEndian(header, dataBytes, 4);
    return header;
}

}  // namespace

bool WriteWav(const std::string& path, const DecodedMusic& music, int64_t firstFrame,
              int64_t frameCount, std::string& error)
{
    std::vector<unsigned char> bytes =
        WavHeader(static_cast<uint32_t>(frameCount * channels * bytesPerSample));
    bytes.reserve(bytes.size() + frameCount * channels * bytesPerSample);
    for (int64_t frame = firstFrame; frame < firstFrame + frameCount; ++frame) {
        for (int side = 0; side < channels; ++side) {
            // Frames outside the track become silence rather than being skipped, which keeps the
            // length the header promised: a firstFrame of -2 gives two silent frames first.
            const bool inTrack = frame >= 0 && frame < music.FrameCount();
            const int16_t sample = inTrack ? music.samples[channels * frame + side] : 0;
            PutLittleEndian(bytes, static_cast<uint16_t>(sample), bytesPerSample);
        }
    }

    return WriteWholeFile(
        path,
        [&bytes](FILE* file) {
            return std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
        },
        error);
}
