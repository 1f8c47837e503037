// The soundtrack decoded through the sound layer's own reader, so the samples match playback.
#include "tools/capture/music_decoder.h"

#include <vector>

#include "sound/vorbis_reader.h"

// Reads the track piece by piece, appending interleaved stereo samples to music until the reader
// returns 0. A negative count means damage, and the samples read before it stay in music.
bool DecodeMusic(const char* path, DecodedMusic& music, std::string& error)
{
    VorbisReader reader;
    if (!reader.Open(path)) {
        error = std::string("cannot read ") + path + " as 44100 Hz mono or stereo Ogg Vorbis";
        return false;
    }
    music.samples.clear();
    music.samples.reserve(2 * size_t(reader.LengthFrames()));
    std::vector<int16_t> piece(2 * VorbisReader::maxReadFrames);
    int frames = 0;
    // Read counts sample frames, so 1000 of them append 2000 values.
    while ((frames = reader.Read(piece.data())) > 0)
        music.samples.insert(music.samples.end(), piece.begin(), piece.begin() + 2 * frames);
    if (frames < 0) {
        error = std::string("the music file ") + path + " is damaged";
        return false;
    }
    return true;
}
