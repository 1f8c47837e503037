/*
 * Reads the decoded track and a recorded output whole into byte strings, so that leading silence
 * can be counted in frames.
 */
#include "tests/e2e/track_pcm.h"

#include <fstream>
#include <iterator>

#include <vorbis/vorbisfile.h>

std::string DecodedTrack()
{
    OggVorbis_File file;
    if (ov_fopen((std::string(ZIZIDI_DATA) + "/zelk-zizidi.ogg").c_str(), &file) != 0)
        return "";
    std::string pcm;
    char buffer[16384];
    int section = 0;
    // A negative result (a gap or damaged data) ends the loop as the end of the track does,
    // keeping what was decoded so far.
    for (long bytes; (bytes = ov_read(&file, buffer, sizeof buffer, 0, 2, 1, &section)) > 0;)
        pcm.append(buffer, size_t(bytes));
    ov_clear(&file);
    return pcm;
}

std::string DeviceOutput(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

size_t LeadingSilentFrames(const std::string& pcm)
{
    const size_t firstSound = pcm.find_first_not_of('\0');
    // Rounds down to whole frames: a first non-zero byte at offset 10 gives 2.
    return (firstSound == std::string::npos ? pcm.size() : firstSound) / bytesPerFrame;
}
