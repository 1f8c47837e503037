// The decode loop and the frame readings shared by the capture and the web page's still frames.
#include "timeline/offline_frames.h"

#include <vector>

#include "timeline/show_clock.h"

bool ReadWholeTrack(VorbisReader& reader, DecodedMusic& music)
{
    music.samples.reserve(2 * size_t(reader.LengthFrames()));
    std::vector<int16_t> piece(2 * VorbisReader::maxReadFrames);
    int frames = 0;
    while ((frames = reader.Read(piece.data())) > 0)
        music.samples.insert(music.samples.end(), piece.begin(), piece.begin() + 2 * frames);
    return frames == 0;
}

FrameInputs OfflineFrameInputs(const DecodedMusic& music, int64_t frame, int fps)
{
    const int64_t played = MusicFrameOfFrame(frame, fps);
    FrameInputs inputs;
    inputs.time = ShowTimeOfFrame(frame, fps);
    inputs.playPosition = static_cast<unsigned>(played);
    inputs.level = LevelAt(music, played);
    return inputs;
}
