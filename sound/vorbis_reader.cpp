// Opening, checking and decoding one Ogg Vorbis file through libvorbisfile.
#include "sound/vorbis_reader.h"

#include <algorithm>
#include <climits>

#include <SDL_endian.h>

namespace {

// Open takes a file only once its sections' format and its total length pass, and Read then hands
// out stereo frames until that total is reached. Until Open stores a length it is 0, so Read
// returns 0. The channel count Open finds sets how Read sizes its requests and spreads samples.
constexpr int bigEndianOutput = SDL_BYTEORDER == SDL_BIG_ENDIAN ? 1 : 0;
constexpr int bytesPerSample = 2;
constexpr int signedSamples = 1;

}  // namespace

VorbisReader::~VorbisReader()
{
    if (open)
        ov_clear(&file);
}

bool VorbisReader::Open(const char* path)
{
    if (ov_fopen(path, &file) != 0)
        return false;
    // Set before the checks, so that the destructor clears the file even when one of them refuses
    // it.
    open = true;
    if (!HasAcceptedFormat())
        return false;
    const ogg_int64_t total = ov_pcm_total(&file, -1);
    if (total < 0 || total > UINT_MAX)
        return false;
    lengthFrames = unsigned(total);
    return true;
}

bool VorbisReader::HasAcceptedFormat()
{
    channels = ov_info(&file, 0)->channels;
    // Read converts with one channel count throughout, so chained sections must agree on it.
    for (int section = 0; section < ov_streams(&file); ++section) {
        const vorbis_info* info = ov_info(&file, section);
        if (info->rate != acceptedRate || info->channels != channels)
            return false;
    }
    return channels == 1 || channels == 2;
}

unsigned VorbisReader::LengthFrames() const
{
    return lengthFrames;
}

int VorbisReader::Read(int16_t* interleavedStereo)
{
    // Never asks past the stored length: of 5000 frames with 4096 read, at most 904.
    const unsigned wantedFrames = std::min<unsigned>(maxReadFrames, lengthFrames - framesRead);
    if (wantedFrames == 0)
        return 0;
    long bytes = 0;
    int section = 0;
    // A hole is a gap in the data, not the end, so reading goes on after it.
    do {
        bytes = ov_read(&file, reinterpret_cast<char*>(decoded),
                        int(wantedFrames) * channels * bytesPerSample, bigEndianOutput,
                        bytesPerSample, signedSamples, &section);
    } while (bytes == OV_HOLE);
    if (bytes < 0)
        return -1;
    const int frames = int(bytes / (channels * bytesPerSample));
    // For mono the right sample is the left one again.
    for (int frame = 0; frame < frames; ++frame) {
        interleavedStereo[2 * frame] = decoded[frame * channels];
        // Frame 3 takes decoded[7] in stereo, decoded[3] in mono.
        interleavedStereo[2 * frame + 1] = decoded[frame * channels + channels - 1];
    }
    framesRead += unsigned(frames);
    return frames;
}
