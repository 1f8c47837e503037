// Encoding with libvorbisenc, decoding with libvorbisfile, and the temporary files between them.
#include "tests/sound/ogg_fixture.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <unistd.h>

#include <gtest/gtest.h>

#include <vorbis/vorbisenc.h>
#include <vorbis/vorbisfile.h>

namespace {

constexpr float encodeQuality = 0.9f;
// A 4410-frame input goes to the encoder as four chunks of 1024 frames and a last one of 314.
constexpr int encodeChunkFrames = 1024;
// Scales -32768 to exactly -1.0 and 32767 to just under 1.0, the float range the encoder takes.
constexpr float fullScale = 32768.0f;

// ov_read writes in the byte order asked for; the sound layer plays native 16-bit samples.
int HostIsBigEndian()
{
    // The value 1 has its nonzero byte first on a little-endian host, which gives 0; a big-endian
    // host stores a zero byte first, which gives 1.
    const uint16_t one = 1;
    unsigned char firstByte = 0;
    std::memcpy(&firstByte, &one, 1);
    return firstByte == 0 ? 1 : 0;
}

// Turns packets into Ogg pages appended to the caller's vector. It keeps a reference, so the
// vector must outlive the writer.
class OggWriter {
public:
    explicit OggWriter(std::vector<unsigned char>& bytes) : bytes(bytes)
    {
        ogg_stream_init(&stream, 1);
    }
    ~OggWriter() { ogg_stream_clear(&stream); }

    void Add(ogg_packet& packet) { ogg_stream_packetin(&stream, &packet); }
    // Takes out pages libogg considers full enough; a remainder stays in the stream until more
    // packets come or FlushPages forces it out.
    void WritePages()
    {
        while (ogg_stream_pageout(&stream, &page) > 0)
            Append();
    }
    void FlushPages()
    {
        while (ogg_stream_flush(&stream, &page) > 0)
            Append();
    }

private:
    void Append()
    {
        // The page points into memory owned by the stream, which later calls may reuse, so header
        // and body are copied out at once.
        bytes.insert(bytes.end(), page.header, page.header + page.header_len);
        bytes.insert(bytes.end(), page.body, page.body + page.body_len);
    }

    std::vector<unsigned char>& bytes;
    ogg_stream_state stream{};
    ogg_page page{};
};

// Takes every block the encoder has ready. The null packet sends each block through the bitrate
// stage, which hands out the finished packets; the inner loop empties it before the next block.
void DrainEncoder(vorbis_dsp_state& dsp, vorbis_block& block, OggWriter& writer)
{
    ogg_packet packet;
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
        vorbis_analysis(&block, nullptr);
        vorbis_bitrate_addblock(&block);
        while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
            writer.Add(packet);
            writer.WritePages();
        }
    }
}

}  // namespace

std::vector<unsigned char> EncodeOgg(const std::vector<int16_t>& interleaved, int channels,
                                     int rate)
{
    std::vector<unsigned char> bytes;
    vorbis_info info;
    vorbis_info_init(&info);
    vorbis_encode_init_vbr(&info, channels, rate, encodeQuality);
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block block;
    vorbis_block_init(&dsp, &block);
    {
        OggWriter writer(bytes);
        ogg_packet identification, comments, codebooks;
        vorbis_analysis_headerout(&dsp, &comment, &identification, &comments, &codebooks);
        writer.Add(identification);
        writer.Add(comments);
        writer.Add(codebooks);
        // Vorbis requires audio to begin on a fresh page, so the three headers are forced out
        // before any audio packet is added.
        writer.FlushPages();

        const int frames = int(interleaved.size()) / channels;
        for (int first = 0; first < frames; first += encodeChunkFrames) {
            const int count = std::min(encodeChunkFrames, frames - first);
            float** buffer = vorbis_analysis_buffer(&dsp, count);
            for (int frame = 0; frame < count; ++frame) {
                for (int channel = 0; channel < channels; ++channel)
                    buffer[channel][frame] =
                        float(interleaved[size_t(first + frame) * channels + channel]) / fullScale;
            }
            vorbis_analysis_wrote(&dsp, count);
            DrainEncoder(dsp, block, writer);
        }
        // Writing zero frames tells the encoder that the input has ended. It then releases its
        // remaining blocks and marks the last packet, and the final flush writes the page that is
        // still partly filled.
        vorbis_analysis_wrote(&dsp, 0);
        DrainEncoder(dsp, block, writer);
        writer.FlushPages();
    }
    // Torn down in reverse order of setup, because the block refers to the encoder state and that
    // state to the info.
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return bytes;
}

// An empty result means the file could not be opened. ov_read returns a byte count, 0 at the end
// and a negative number on an error, so an error also ends the loop and keeps what was decoded so
// far.
std::vector<int16_t> DecodeToStereo(const std::string& path)
{
    std::vector<int16_t> stereo;
    OggVorbis_File file;
    if (ov_fopen(path.c_str(), &file) != 0)
        return stereo;
    const int channels = ov_info(&file, -1)->channels;
    int16_t decoded[4096];
    int section = 0;
    long bytes = 0;
    while ((bytes = ov_read(&file, reinterpret_cast<char*>(decoded), sizeof decoded,
                            HostIsBigEndian(), 2, 1, &section)) > 0) {
        const long samples = bytes / 2;
        for (long sample = 0; sample < samples; sample += channels) {
            stereo.push_back(decoded[sample]);
            // For mono the offset is 0, which repeats the same sample; for stereo it is 1, the
            // right channel.
            stereo.push_back(decoded[sample + channels - 1]);
        }
    }
    ov_clear(&file);
    return stereo;
}

TempFile::TempFile(const std::vector<unsigned char>& bytes)
{
    const char* directory = std::getenv("TMPDIR");
    std::string pattern = std::string(directory ? directory : "/tmp") + "/zizidi-sound-XXXXXX";
    // mkstemp replaces the X's in the string itself, so the final name is known only after this
    // call.
    const int descriptor = mkstemp(pattern.data());
    filePath = pattern;
    if (descriptor < 0) {
        // A constructor cannot use the fatal ASSERT macros, so the failure is recorded and the
        // test goes on without the file.
        ADD_FAILURE() << "cannot create " << pattern;
        return;
    }
    EXPECT_EQ(write(descriptor, bytes.data(), bytes.size()), ssize_t(bytes.size()));
    close(descriptor);
}

TempFile::~TempFile()
{
    std::remove(filePath.c_str());
}
