// Decodes to 16-bit samples with libvorbisfile and takes per-block channel peaks.
#include "generators/music/level_meter.h"

#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace music {

namespace {

// MeasureLevels decodes a stereo file chunk by chunk and folds the samples into blocks of
// levelBlockFrames, each reduced by Combined to one level. Blocks are counted in frames, not in
// chunks, so a half-filled BlockPeaks carries over from one ov_read to the next. BlockStartSeconds
// turns a block index back into time.
constexpr float fullScale = 32768.0f;

struct BlockPeaks {
    int frames = 0;
    int left = 0;
    int right = 0;
};

float Combined(const BlockPeaks& peaks)
{
    const float left = static_cast<float>(peaks.left) / fullScale;
    const float right = static_cast<float>(peaks.right) / fullScale;
    // Ranges up to about 1.41: peaks of 0.5 on both sides read as 0.707.
    return std::sqrt(left * left + right * right);
}

}  // namespace

bool MeasureLevels(const std::string& path, DecodedLevels& levels)
{
    OggVorbis_File file;
    if (ov_fopen(path.c_str(), &file) != 0)
        return false;
    const vorbis_info* info = ov_info(&file, -1);
    levels = DecodedLevels{};
    levels.rate = info->rate;
    levels.channels = info->channels;
    if (info->channels != 2) {
        ov_clear(&file);
        return false;
    }
    // Aligned because the bytes are read as int16_t below.
    alignas(int16_t) char bytes[8192];
    BlockPeaks block;
    double sumLeft = 0.0, sumRight = 0.0;
    int section = 0;
    long got;
    while ((got = ov_read(&file, bytes, sizeof bytes, 0, 2, 1, &section)) > 0) {
        const int16_t* samples = reinterpret_cast<const int16_t*>(bytes);
        // Two channels of two bytes each make 4 bytes per frame.
        const long frames = got / 4;
        for (long i = 0; i < frames; ++i) {
            const int left = samples[2 * i];
            const int right = samples[2 * i + 1];
            sumLeft += left;
            sumRight += right;
            if (left <= -32768 || left >= 32767)
                ++levels.fullScaleSamples;
            if (right <= -32768 || right >= 32767)
                ++levels.fullScaleSamples;
            block.left = std::max(block.left, std::abs(left));
            block.right = std::max(block.right, std::abs(right));
            if (++block.frames == levelBlockFrames) {
                levels.blockLevels.push_back(Combined(block));
                block = BlockPeaks{};
            }
            ++levels.frames;
        }
    }
    // The last, shorter block still counts, so a peak at the very end is kept.
    if (block.frames > 0)
        levels.blockLevels.push_back(Combined(block));
    ov_clear(&file);
    if (levels.frames > 0) {
        levels.meanLeft = sumLeft / static_cast<double>(levels.frames) / fullScale;
        levels.meanRight = sumRight / static_cast<double>(levels.frames) / fullScale;
    }
    // ov_read gives 0 at the end and a negative value on an error; after an error levels still
    // holds what was decoded.
    return got == 0;
}

double BlockStartSeconds(size_t block, long rate)
{
    return static_cast<double>(block) * levelBlockFrames / static_cast<double>(rate);
}

}  // namespace music
