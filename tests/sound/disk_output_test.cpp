// What reaches the device: SDL's disk driver writes every buffer to a file, compared byte for byte.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "sound/peak_levels.h"
#include "tests/sound/ogg_fixture.h"
#include "tests/sound/sound_test_support.h"
#include "tests/sound/test_signals.h"

namespace {

// Takes the bytes as 16-bit samples in the host's own order. The division drops an odd last byte,
// so 5 bytes give 2 samples, and the copy is limited to whole samples to match.
std::vector<int16_t> ReadSamples(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(in)),
                                  std::istreambuf_iterator<char>());
    std::vector<int16_t> samples(bytes.size() / sizeof(int16_t));
    std::copy(bytes.begin(), bytes.begin() + std::ptrdiff_t(samples.size() * sizeof(int16_t)),
              reinterpret_cast<char*>(samples.data()));
    return samples;
}

// Halving turns an index into interleaved samples into a frame: sample 7, the right channel of
// frame 3, gives 3. If all is silent, the result is the number of frames.
size_t FirstSoundingFrame(const std::vector<int16_t>& stereo)
{
    size_t sample = 0;
    while (sample < stereo.size() && stereo[sample] == 0)
        ++sample;
    return sample / 2;
}

}  // namespace

// The file holds whole buffers of silence from Init on, then exactly the decoded frames, then
// silence until Close.
TEST(DiskOutput, DeviceReceivesExactlyTheDecodedFrames)
{
    struct Case {
        const char* name;
        int channels;
        int frames;
    };
    // The stereo case is long enough that the worker still decodes while the device plays.
    for (const Case& c : {Case{"stereo", 2, 44100}, Case{"mono", 1, 22050}}) {
        SCOPED_TRACE(c.name);
        const TempFile fixture(EncodeOgg(Sine(c.frames, c.channels, 330.0f,
                                              [](int frame, int ch) {
                                                  return ch ? 0.3f : frame < 9000 ? 0.6f : 0.2f;
                                              }),
                                         c.channels));
        const std::vector<int16_t> expected = DecodeToStereo(fixture.path());
        const TempFile output({});
        setenv("SDL_DISKAUDIOFILE", output.path().c_str(), 1);
        ASSERT_TRUE(InitSoundOn("disk"));

        FSOUND_STREAM* stream = FSOUND_Stream_Open(fixture.path().c_str(), streamMode, 0, 0);
        ASSERT_EQ(WaitForOpen(stream), FSOUND_OPENSTATE_READY);
        ASSERT_GT(FSOUND_Stream_PlayEx(FSOUND_FREE, stream, nullptr, false), 0);
        const unsigned length = FSOUND_Stream_GetPCMLength(stream);
        ASSERT_TRUE(WaitUntil([&] { return FSOUND_Stream_GetPCMPosition(stream) == length; }));
        // Two more device buffers, so that there is silence after the end to look at.
        const auto bytesWantedAfterTheEnd =
            std::filesystem::file_size(output.path()) + 2 * 4 * levelBlockFrames;
        EXPECT_TRUE(WaitUntil(
            [&] { return std::filesystem::file_size(output.path()) >= bytesWantedAfterTheEnd; }));
        FSOUND_Close();

        const std::vector<int16_t> written = ReadSamples(output.path());
        ASSERT_EQ(expected.size(), 2 * size_t(length));
        const size_t leadFrames = FirstSoundingFrame(written) - FirstSoundingFrame(expected);
        EXPECT_EQ(leadFrames % levelBlockFrames, 0u) << "playback starts with a device buffer";
        ASSERT_GE(written.size(), 2 * leadFrames + expected.size());
        const auto playStart = written.begin() + std::ptrdiff_t(2 * leadFrames);
        EXPECT_TRUE(std::equal(expected.begin(), expected.end(), playStart));
        EXPECT_TRUE(std::all_of(playStart + std::ptrdiff_t(expected.size()), written.end(),
                                [](int16_t sample) { return sample == 0; }))
            << "silence after the end";
    }
}
